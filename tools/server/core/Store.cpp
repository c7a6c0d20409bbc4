#include "server/core/Store.h"

#include <fcntl.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <sodium.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace standin {
namespace {

constexpr size_t kChecksumSize = crypto_generichash_BYTES;

std::string checksumOf(std::string_view bytes) {
    std::string sum(kChecksumSize, '\0');
    crypto_generichash(reinterpret_cast<unsigned char*>(sum.data()), sum.size(),
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr, 0);
    return sum;
}

/// Equal messages give equal bytes, maps included.
std::string stableBytes(const google::protobuf::Message& message) {
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        coded.SetSerializationDeterministic(true);
        message.SerializePartialToCodedStream(&coded);
    }
    return bytes;
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

void replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::string temporary = file.string() + ".new";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), temporary);
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (::close(descriptor) != 0 || !written) throw std::system_error(errno, std::generic_category(), temporary);
    std::filesystem::rename(temporary, file);
}

constexpr size_t kLengthBytes = 4;

std::string readFile(const std::filesystem::path& file) {
    std::ostringstream contents;
    contents << std::ifstream(file, std::ios::binary).rdbuf();
    return contents.str();
}

/// Copies every state of `changes` over the one in `world`.
void apply(const SavedWorld& changes, SavedWorld& world) {
    for (const auto& [owner, states] : changes.owners()) {
        auto& into = *(*world.mutable_owners())[owner].mutable_states();
        for (const auto& [name, bytes] : states.states()) into[name] = bytes;
    }
}

}  // namespace

Store::Store(const std::filesystem::path& folder, size_t foldAfterBytes) : foldAfterBytes_(foldAfterBytes) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium did not start");
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    file_ = folder / "world.save";
    journal_ = folder / "world.journal";
    if (std::filesystem::exists(file_)) {
        load();
    } else {
        // The journal's records are of a save; the first commit writes one.
        mustFold_ = true;
    }
}

void Store::commit() {
    SavedWorld changes;
    for (const auto& [key, state] : std::exchange(open_, {})) {
        std::string bytes = stableBytes(*state);
        if (bytes == savedBytes(key)) continue;
        (*(*changes.mutable_owners())[key.first].mutable_states())[key.second] = std::move(bytes);
    }
    if (changes.owners().empty()) return;
    if (file_.empty()) return apply(changes, saved_);

    if (mustFold_) {
        SavedWorld world = saved_;
        apply(changes, world);
        fold(world);
        saved_.Swap(&world);
        return;
    }
    changes.set_generation(saved_.generation());
    append(changes);
    apply(changes, saved_);
    if (journalBytes_ < std::max(foldAfterBytes_, saveBytes_)) return;
    // The change is safe in the journal already; a fold that fails is tried again after the next change.
    try {
        fold(saved_);
    } catch (const std::exception&) {
    }
}

google::protobuf::Message& Store::open(Owner owner, const google::protobuf::Message& prototype) {
    const Key key(owner, prototype.GetTypeName());
    if (const auto found = open_.find(key); found != open_.end()) return *found->second;

    std::unique_ptr<google::protobuf::Message> state(prototype.New());
    if (!state->ParsePartialFromString(savedBytes(key))) {
        throw std::runtime_error(fmt::format("the saved {} of {} does not parse", key.second, owner));
    }
    return *(open_[key] = std::move(state));
}

void Store::peek(Owner owner, const std::string& type, google::protobuf::Message& view) const {
    const Key key(owner, type);
    const auto found = open_.find(key);
    const std::string bytes = found == open_.end() ? savedBytes(key) : found->second->SerializePartialAsString();
    if (!view.ParsePartialFromString(bytes)) {
        throw std::runtime_error(fmt::format("the saved {} of {} does not parse", key.second, owner));
    }
}

const std::string& Store::savedBytes(const Key& key) const {
    static const std::string kNothing;
    const auto owner = saved_.owners().find(key.first);
    if (owner == saved_.owners().end()) return kNothing;
    const auto state = owner->second.states().find(key.second);
    return state == owner->second.states().end() ? kNothing : state->second;
}

void Store::load() {
    const std::string bytes = readFile(file_);
    const std::string body = bytes.substr(std::min(kChecksumSize, bytes.size()));
    if (!bytes.starts_with(checksumOf(body)) || !saved_.ParseFromString(body)) {
        throw std::runtime_error(fmt::format("{} is damaged; restore it or move it away", file_.string()));
    }
    saveBytes_ = bytes.size();
    if (std::filesystem::exists(journal_)) replay();
}

/// Applies the journal's records up to the first that is cut short or damaged, which is where a kill stopped a commit:
/// that commit was never acknowledged. What follows it is cut off, so that new records follow whole ones.
void Store::replay() {
    const std::string journal = readFile(journal_);
    std::string_view rest = journal;
    while (rest.size() >= kLengthBytes + kChecksumSize) {
        size_t length = 0;
        for (size_t index = 0; index < kLengthBytes; ++index)
            length = length << 8 | static_cast<unsigned char>(rest[index]);
        if (rest.size() - kLengthBytes - kChecksumSize < length) break;
        const std::string_view sum = rest.substr(kLengthBytes, kChecksumSize);
        const std::string_view body = rest.substr(kLengthBytes + kChecksumSize, length);
        SavedWorld changes;
        if (sum != checksumOf(body) || !changes.ParseFromArray(body.data(), static_cast<int>(body.size()))) break;
        if (changes.generation() == saved_.generation()) apply(changes, saved_);
        rest.remove_prefix(kLengthBytes + kChecksumSize + length);
    }
    journalBytes_ = journal.size() - rest.size();
    if (!rest.empty()) std::filesystem::resize_file(journal_, journalBytes_);
}

void Store::append(const SavedWorld& changes) {
    const std::string body = changes.SerializeAsString();
    std::string record;
    for (int index = kLengthBytes - 1; index >= 0; --index) record += static_cast<char>(body.size() >> (8 * index));
    record += checksumOf(body);
    record += body;

    const int descriptor = ::open(journal_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        mustFold_ = true;
        throw std::system_error(errno, std::generic_category(), journal_.string());
    }
    const bool written = writeAll(descriptor, record) && ::fdatasync(descriptor) == 0;
    const int error = errno;
    // A record written in part would hide the ones after it. Whatever is on disk, the next commit writes it all anew.
    if (!written) (void)::ftruncate(descriptor, static_cast<off_t>(journalBytes_));
    if (::close(descriptor) != 0 || !written) {
        mustFold_ = true;
        throw std::system_error(written ? errno : error, std::generic_category(), journal_.string());
    }
    journalBytes_ += record.size();
}

void Store::fold(SavedWorld& world) {
    const int64_t generation = saved_.generation();
    world.set_generation(generation + 1);
    const std::string body = world.SerializeAsString();
    try {
        replaceFile(file_, checksumOf(body) + body);
    } catch (...) {
        world.set_generation(generation);
        throw;
    }
    saveBytes_ = kChecksumSize + body.size();
    // Whatever is left of the journal is of the old generation, and ignored.
    std::error_code ignored;
    std::filesystem::resize_file(journal_, 0, ignored);
    if (!ignored) journalBytes_ = 0;
    mustFold_ = false;
}

}  // namespace standin
