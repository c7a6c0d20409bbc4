// Guests, registration, login, binding, passwords and nicknames.
#include <sodium.h>

#include "net/data/Human.pb.h"
#include "net/data/Player.pb.h"
#include "server/core/Rules.h"
#include "server/features/Accounts.pb.h"
#include "server/services/FairText.h"

namespace standin {
namespace {

// Turns a connection into a player, as a guest known by its device or by account name and
// password, and lets a guest turn its account into a named one. The handlers check a request
// first, then change the stored Account row, then reply. logIn finds or opens the account and
// hands over to admit, which ties the connection to the player and runs the login hooks. Passwords
// are stored as hashes by setPassword, which picks the hash by the guest flag, so that flag must
// be right before the call.
constexpr int kServerId = 1;
/// The client takes a longer account name for a guest's.
constexpr size_t kMaxPassportBytes = 16;
constexpr size_t kMaxPasswordBytes = 64;
constexpr size_t kMaxDeviceBytes = kMaxPasswordBytes;
constexpr size_t kMinNameBytes = 3;
constexpr size_t kMaxNameBytes = 20;
constexpr int kWrongAccount = 2;

auto& allAccounts(World& world) {
    return *world.state<Accounts>().mutable_accounts();
}

Account& accountOf(Player player) {
    return required(findRow(allAccounts(player.world()), &Account::player, player.id()), "You have no account.");
}

void requireUsablePassword(const std::string& password) {
    require(!password.empty() && password.size() <= kMaxPasswordBytes, "That password cannot be used.");
}

/// A slow hash, which puts the request off until it is made off the loop, unless it is a guest's.
void setPassword(World& world, Account& account, const std::string& password) {
    requireUsablePassword(password);
    // The guest flag alone picks the hash, so a caller that turns a guest into a bound account has
    // to clear the flag first.
    if (!account.guest()) return account.set_password_hash(world.passwordWork().hash(password));
    // A guest's password is 128 random bits, which need no slow hash to be safe.
    char hash[crypto_pwhash_STRBYTES];
    // libsodium fails here when it cannot get the memory it needs, hence bad_alloc and not a
    // refusal.
    if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN) != 0)
        throw std::bad_alloc();
    account.set_password_hash(hash);
}

/// Counts a new account against the connection's and its address's share. The request runs again once its hash is
/// made, and was counted by then.
void requireRoomForAccount(World& world, ConnectionId connection, const std::string& password) {
    if (world.passwordWork().hashed(password)) return;
    PasswordTries& tries = world.passwordTries();
    require(tries.mayOpenAccount(connection, world.now()), "Too many new accounts from here. Try again later.");
    tries.openingAccount(connection, world.now());
}

bool hasPassword(World& world, const Account& account, const std::string& password) {
    return world.passwordWork().verify(account.password_hash(), password);
}

// Writes 16 random bytes as 32 hex digits, two for each byte: 0x0a and 0xff become 0aff. That
// stays within kMaxPasswordBytes.
std::string randomPassword() {
    std::array<unsigned char, 16> bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

void requireFreePassport(World& world, const std::string& passport) {
    require(passport.size() <= kMaxPassportBytes && isFairText(passport), "That account name cannot be used.");
    require(!findRow(allAccounts(world), &Account::passport, passport), "That account name is taken.");
}

std::string unusedNickname(World& world) {
    // Starts past the number of accounts and counts up while the name is in use: with 10 accounts
    // it tries Warden 11, and if a player goes by that already, Warden 12.
    for (int number = allAccounts(world).size() + 1;; ++number) {
        const std::string name = fmt::format("Warden {}", number);
        if (!world.findPlayerNamed(name)) return name;
    }
}

// Creates the player and its account row together. The row has no account name, password or guest
// flag yet; the caller has to fill them in.
Account& openAccount(World& world) {
    const Player player = world.createPlayer(unusedNickname(world), world.newcomerStart());
    Account& account = *allAccounts(world).Add();
    account.set_player(player.id());
    return account;
}

/// A guest is known by the device alone, so one without a device id would be a new account at every login.
Account& guestAccount(World& world, const std::string& device) {
    require(device.size() <= kMaxDeviceBytes && isFairText(device), "This device cannot sign in as a guest.");
    if (Account* known = findRow(allAccounts(world), &Account::device, device)) return *known;

    Account& account = openAccount(world);
    account.set_guest(true);
    account.set_device(device);
    // Pads the player id to 12 digits, so id 42 gives guest-000000000042. That is 18 bytes, over
    // kMaxPassportBytes, so the client sees a guest and requireFreePassport lets nobody choose
    // such a name.
    account.set_passport(fmt::format("guest-{:012}", account.player()));
    return account;
}

void admit(Visitor visitor, const Account& account, const std::string& password) {
    const Player player(visitor.world(), account.player());
    // Before the connection is the player's: the pushes below hold whatever happened in the meantime.
    player.catchUp();

    VQNet::GCPlayerLoginData reply;
    reply.set_success(true);
    reply.set_passport(account.passport());
    reply.set_password(password);
    reply.set_username(player.name());
    reply.set_timestamp(player.now() / kSecond);
    // Read before the deed is recorded on the next line; the other way round the count would be at
    // least 1 and no login would be the first.
    reply.set_isfirst(player.count(Deed::LoggedIn) == 0);
    player.record(Deed::LoggedIn);
    visitor.become(player);
    player.send(reply);

    for (const auto& hook : allRules().loginHooks()) hook(player);
    player.flushProperties();
    // Goes out last, after whatever the login hooks pushed and after the property flush.
    VQNet::GCLoginFinishData finish;
    finish.set_serverid(kServerId);
    player.send(finish);
}

void logIn(Visitor visitor, const VQNet::CGPlayerLoginData& request) {
    if (request.quick()) {
        // Only a hash is kept, so a returning guest is handed a new password.
        Account& account = guestAccount(visitor.world(), request.deviceid());
        // Each quick login replaces the stored hash, so the password handed out at the previous
        // one stops working.
        const std::string password = randomPassword();
        setPassword(visitor.world(), account, password);
        return admit(visitor, account, password);
    }
    World& world = visitor.world();
    PasswordTries& tries = world.passwordTries();
    const Account* account = findRow(allAccounts(world), &Account::passport, request.username());
    // A check under way counts as a wrong password, so that guesses at once cost no more hashes than one by one.
    const bool checked = account && world.passwordWork().verified(account->password_hash(), request.password());
    // Settles the guess that trying() marked on an earlier run of this request. It comes before
    // allowed(), or the request's own pending check would still count against it.
    if (checked) tries.tried(visitor.connection());
    require(tries.allowed(visitor.connection(), request.username(), world.now()),
            "Too many wrong passwords. Try again in a few minutes.");
    if (account && !checked) tries.trying(visitor.connection(), request.username());
    if (!account || !hasPassword(world, *account, request.password())) {
        // An unknown name and a wrong password end in the same refusal, but the count of tries is
        // told which of the two it was.
        tries.wrong(visitor.connection(), request.username(), account != nullptr, world.now());
        throw Refusal("Wrong account name or password.");
    }
    tries.right(request.username());
    admit(visitor, *account, request.password());
}

void registerAccount(Visitor visitor, const VQNet::CGPlayerRegisterData& request) {
    World& world = visitor.world();
    requireFreePassport(world, request.passport());
    requireUsablePassword(request.password());
    // Comes after the name and password checks, so a request refused by those takes nothing from
    // the share of new accounts.
    requireRoomForAccount(world, visitor.connection(), request.password());
    Account& account = openAccount(world);
    account.set_passport(request.passport());
    setPassword(world, account, request.password());

    VQNet::GCPlayerRegisterData reply;
    reply.set_success(true);
    reply.set_passport(request.passport());
    reply.set_password(request.password());
    visitor.send(reply);
}

void bindAccount(Player player, const VQNet::CGAccountBindData& request) {
    Account& account = accountOf(player);
    require(account.guest(), "This account is already bound.");
    requireFreePassport(player.world(), request.passport());
    requireUsablePassword(request.password());
    requireRoomForAccount(player.world(), player.world().outbox().online.at(player.id()), request.password());
    // Has to come before setPassword, which would otherwise give the chosen password the cheap
    // hash meant for random ones.
    account.clear_guest();
    // With the device left in place, guestAccount would still find this row at a quick login, and
    // logIn would replace the chosen password.
    account.clear_device();
    account.set_passport(request.passport());
    account.set_mail(request.mail());
    setPassword(player.world(), account, request.password());

    VQNet::GCAccountBindData reply;
    reply.set_passport(request.passport());
    reply.set_password(request.password());
    player.send(reply);
}

void changePassword(Player player, const VQNet::CGAlterPasswordData& request) {
    Account& account = accountOf(player);
    // A guest's password is replaced at its next quick login, so one chosen here would not last.
    require(!account.guest(), "Bind your account first.");
    require(request.pwd() == request.newpwd(), "The two passwords differ.");
    setPassword(player.world(), account, request.newpwd());

    VQNet::GCAlterPasswordData reply;
    reply.set_result(1);
    player.send(reply);
}

void rename(Player player, const VQNet::CGAlterCharacterNameData& request) {
    const std::string& name = request.name();
    require(isFairText(name) && name.size() >= kMinNameBytes && name.size() <= kMaxNameBytes,
            "That name cannot be used.");
    // For a free name value_or falls back to the player itself, which passes. The player's own
    // current name passes too; a name held by someone else is refused.
    require(player.world().findPlayerNamed(name).value_or(player) == player, "That name is taken.");
    player.state<Profile>().set_name(name);

    VQNet::GCAlterCharacterNameData reply;
    reply.set_name(name);
    player.send(reply);
}

VQNet::GCPlayerLoginData failedLogin() {
    VQNet::GCPlayerLoginData reply;
    reply.set_success(false);
    reply.set_failreason(kWrongAccount);
    return reply;
}

}  // namespace

void defineAccounts(Rules& rules) {
    // logIn and registerAccount take a Visitor, as the connection has no player yet; the other
    // handlers need a Player.
    rules.on(logIn).orReply(failedLogin());
    rules.on(registerAccount).orReply<VQNet::GCPlayerRegisterData>();
    rules.on(bindAccount);
    rules.on(changePassword).orReply<VQNet::GCAlterPasswordData>();
    rules.on(rename);
}

}  // namespace standin
