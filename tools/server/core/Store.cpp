/*
 * Keeps the world as serialized bytes in saved_ and moves changes through three stages: open()
 * hands out a parsed copy, commit() compares its bytes with saved_ and records the difference in
 * unsaved_ and the former bytes in undo_, and save() writes that difference. A save normally
 * appends one record to the journal; fold() instead rewrites the whole save file and empties the
 * journal. At the start load() checks the save file and replay() applies the journal's records on
 * top. A generation number, raised by each fold, ties the records to the save they extend.
 */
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
/// The owner of what belongs to nobody.
constexpr Store::Owner kWorldOwner = 0;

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
        // The streams give back the unused end of their buffer when they are destroyed, so the
        // inner scope must close before `bytes` is returned.
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream coded(&stream);
        // Map entries could otherwise come in a different order each time, and commit() would take
        // an untouched state for a changed one.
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

// Writes a neighbouring file in full, syncs it and only then renames it over `file`, so that a
// kill at any step leaves the old contents or the new, but no mixture.
void replaceFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::string temporary = file.string() + ".new";
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), temporary);
    const bool written = writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    if (::close(descriptor) != 0 || !written) throw std::system_error(errno, std::generic_category(), temporary);
    std::filesystem::rename(temporary, file);
}

// A journal record is a length in this many bytes, highest first, then the 32-byte checksum, then
// the body: a body of 100 bytes makes a record of 4 + 32 + 100 = 136.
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

Store::Store(const std::filesystem::path& folder, size_t foldAfterBytes, Log log)
    : log_(std::move(log)), foldAfterBytes_(foldAfterBytes) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium did not start");
    if (!log_) log_ = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
    // With file_ left empty, commit() notes nothing in undo_ or unsaved_, so hasUnsaved() stays
    // false and save() returns at once.
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    file_ = folder / "world.save";
    journal_ = folder / "world.journal";
    load();
}

void Store::commit() {
    SavedWorld changes;
    for (auto& [key, state] : std::exchange(open_, {})) {
        std::string bytes = stableBytes(*state);
        // What it is now is what it is saved as.
        if (key.first == kWorldOwner) parsed_[key] = std::move(state);
        // A state that was opened but not changed costs no write. One that is new and still empty
        // equals the empty bytes that savedBytes() gives for an unknown key, so it is not stored
        // either.
        if (bytes == savedBytes(key)) continue;
        // Only the first change since the last save is noted: if A is saved and two commits make
        // it B and then C, undo_ keeps A while unsaved_ ends with C.
        if (!file_.empty() && !undo_.contains(key)) {
            const auto owner = saved_.owners().find(key.first);
            const bool known = owner != saved_.owners().end() && owner->second.states().contains(key.second);
            undo_[key] = known ? std::optional(savedBytes(key)) : std::nullopt;
        }
        (*(*changes.mutable_owners())[key.first].mutable_states())[key.second] = std::move(bytes);
    }
    apply(changes, saved_);
    if (!file_.empty()) apply(changes, unsaved_);
}

// Unless mustFold_ is set, the journal is folded once it reaches the larger of foldAfterBytes_ and
// the save's size: with a threshold of 1 MiB and a save of 5 MiB, at 5 MiB. Each such rewrite of
// the save is thus spread over at least as many journaled bytes.
void Store::save() {
    if (!hasUnsaved()) return;
    try {
        if (mustFold_) {
            fold();
        } else {
            // The record carries the generation of the save it extends, by which replay() tells it
            // from one that the save holds already.
            unsaved_.set_generation(saved_.generation());
            append(unsaved_);
            // The changes are safe in the journal already; a fold that fails is tried again after the next save.
            if (journalBytes_ >= std::max(foldAfterBytes_, saveBytes_)) {
                try {
                    fold();
                } catch (const std::exception&) {
                }
            }
        }
    } catch (...) {
        undoUnsaved();
        throw;
    }
    undo_.clear();
    unsaved_.Clear();
}

void Store::undoUnsaved() {
    // These copies may hold the very changes being undone; the next open() parses the restored
    // bytes instead.
    parsed_.clear();
    for (auto& [key, bytes] : std::exchange(undo_, {})) setSavedBytes(key, std::move(bytes));
    unsaved_.Clear();
}

google::protobuf::Message& Store::open(Owner owner, const google::protobuf::Message& prototype) {
    const Key key(owner, prototype.GetTypeName());
    if (const auto found = open_.find(key); found != open_.end()) return *found->second;
    // The copy leaves parsed_ while it is open for change. After a roll-back it is gone, and the
    // next open() parses the saved bytes afresh, so no abandoned edit lingers.
    if (auto parsed = parsed_.extract(key)) return *(open_[key] = std::move(parsed.mapped()));

    std::unique_ptr<google::protobuf::Message> state(prototype.New());
    if (!state->ParsePartialFromString(savedBytes(key))) {
        throw std::runtime_error(fmt::format("the saved {} of {} does not parse", key.second, owner));
    }
    return *(open_[key] = std::move(state));
}

// An open copy wins over the saved bytes, so a request reads its own uncommitted changes. parsed_
// need not be asked, as it matches saved_.
std::string Store::peekBytes(Owner owner, const std::string& type) const {
    const Key key(owner, type);
    const auto found = open_.find(key);
    return found == open_.end() ? savedBytes(key) : found->second->SerializePartialAsString();
}

void Store::peek(Owner owner, const std::string& type, google::protobuf::Message& view) const {
    const Key key(owner, type);
    if (!view.ParsePartialFromString(peekBytes(owner, type))) {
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

void Store::setSavedBytes(const Key& key, std::optional<std::string> bytes) {
    auto& owners = *saved_.mutable_owners();
    if (bytes) {
        (*owners[key.first].mutable_states())[key.second] = std::move(*bytes);
        return;
    }
    const auto owner = owners.find(key.first);
    if (owner == owners.end()) return;
    owner->second.mutable_states()->erase(key.second);
    if (owner->second.states().empty()) owners.erase(owner);
}

void Store::load() {
    std::error_code error;
    // On an error file_size() returns the largest value there is, which is above 0; a missing
    // journal counts as empty only because `error` is checked as well.
    const bool journalHolds = std::filesystem::file_size(journal_, error) > 0 && !error;
    if (!std::filesystem::exists(file_)) {
        // Without the save its journal's changes belong to no world, and a new world would empty the journal.
        if (journalHolds) {
            throw std::runtime_error(fmt::format(
                "{} is there but {} is not: the journal holds changes to that save. Restore the save, or move the "
                "journal away too to begin a new world",
                journal_.string(), file_.string()));
        }
        // The first save must write the save file itself, since a journal alone is refused by the
        // next load.
        mustFold_ = true;
        return;
    }
    const std::string bytes = readFile(file_);
    // The limit keeps substr() from throwing on a file shorter than a checksum; such a file then
    // fails the comparison below.
    const std::string body = bytes.substr(std::min(kChecksumSize, bytes.size()));
    if (!bytes.starts_with(checksumOf(body)) || !saved_.ParseFromString(body)) {
        throw std::runtime_error(fmt::format(
            "{} is damaged; restore it. Moving it away begins a new world only once {} is moved away as well",
            file_.string(), journal_.string()));
    }
    saveBytes_ = bytes.size();
    if (journalHolds) replay();
}

namespace {

struct Record {
    enum Kind { Whole, CutShort, Damaged };

    Kind kind;
    size_t bytes = 0;
    SavedWorld changes = {};
};

/// The journal's record that begins at `offset`.
Record recordAt(std::string_view journal, size_t offset) {
    const std::string_view rest = journal.substr(offset);
    if (rest.size() < kLengthBytes + kChecksumSize) return {Record::CutShort};
    size_t length = 0;
    for (size_t index = 0; index < kLengthBytes; ++index) {
        // Highest byte first, as append() writes it: 0, 0, 1, 44 gives 1 * 256 + 44 = 300.
        length = length << 8 | static_cast<unsigned char>(rest[index]);
    }
    const std::string_view sum = rest.substr(kLengthBytes, kChecksumSize);
    const std::string_view body = rest.substr(kLengthBytes + kChecksumSize, length);
    if (body.size() < length) {
        // A whole body that only a damaged length makes look short.
        return {sum == checksumOf(body) ? Record::Damaged : Record::CutShort};
    }
    Record record{Record::Whole, kLengthBytes + kChecksumSize + length};
    if (sum != checksumOf(body) || !record.changes.ParseFromArray(body.data(), static_cast<int>(body.size()))) {
        record.kind = Record::Damaged;
    }
    return record;
}

/// Where the first whole record after `offset` begins, if any does.
std::optional<size_t> wholeRecordAfter(std::string_view journal, size_t offset) {
    // Each byte is tried as a beginning, because the length of the record at `offset` cannot be
    // relied on to find the next one.
    for (size_t next = offset + 1; next + kLengthBytes + kChecksumSize <= journal.size(); ++next) {
        if (recordAt(journal, next).kind == Record::Whole) return next;
    }
    return std::nullopt;
}

}  // namespace

/// Applies the journal's records in turn. A record of the generation before the save's is one that the save holds
/// already: a kill came between writing the save and emptying the journal.
void Store::replay() {
    const std::string journal = readFile(journal_);
    size_t offset = 0;
    int64_t lastGeneration = saved_.generation() - 1;
    while (offset < journal.size()) {
        Record record = recordAt(journal, offset);
        if (record.kind == Record::CutShort) {
            if (const auto next = wholeRecordAfter(journal, offset)) {
                refuseJournal(offset, fmt::format("a record cut short, with a whole one after it at byte {}", *next));
            }
            // Where a kill stopped a save, which was never acknowledged. New records follow the whole ones.
            log_(fmt::format("{}: the last record, at byte {}, is cut short; its {} bytes were dropped",
                             journal_.string(), offset, journal.size() - offset));
            std::filesystem::resize_file(journal_, offset);
            break;
        }
        if (record.kind == Record::Damaged) refuseJournal(offset, "a record that fails its checksum");
        const int64_t generation = record.changes.generation();
        // With a save of generation 7, records of 6, 6, 7 pass and only the last is applied. A 5
        // or an 8 does not fit this save, and a 6 after a 7 is out of order; all three are
        // refused.
        if (generation < lastGeneration || generation > saved_.generation()) {
            refuseJournal(offset, fmt::format("a record of generation {}, while {} is of generation {}", generation,
                                              file_.string(), saved_.generation()));
        }
        lastGeneration = generation;
        if (generation == saved_.generation()) {
            apply(record.changes, saved_);
        } else {
            mustFold_ = true;
        }
        offset += record.bytes;
    }
    journalBytes_ = std::min(offset, journal.size());
}

void Store::refuseJournal(size_t offset, std::string_view fault) const {
    throw std::runtime_error(fmt::format(
        "{} is damaged at byte {}: {}. Restore it and {} together; cutting the journal at that byte loses the changes "
        "from there on",
        journal_.string(), offset, fault, file_.string()));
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
    // ftruncate() and close() may overwrite errno, so the cause of a failed write is kept here.
    const int error = errno;
    ++syncs_;
    // A record written in part would hide the ones after it. Whatever is on disk, the next commit writes it all anew.
    if (!written) (void)::ftruncate(descriptor, static_cast<off_t>(journalBytes_));
    if (::close(descriptor) != 0 || !written) {
        mustFold_ = true;
        throw std::system_error(written ? errno : error, std::generic_category(), journal_.string());
    }
    journalBytes_ += record.size();
}

void Store::fold() {
    const int64_t generation = saved_.generation();
    // Raised before encoding, so that the new save outranks the journal's records from the moment
    // it is renamed into place.
    saved_.set_generation(generation + 1);
    const std::string body = saved_.SerializeAsString();
    try {
        ++syncs_;
        replaceFile(file_, checksumOf(body) + body);
    } catch (...) {
        // The file still has the old generation, and later records must match it.
        saved_.set_generation(generation);
        throw;
    }
    saveBytes_ = kChecksumSize + body.size();
    // Whatever is left of the journal is of the old generation, which a load passes over. Until it is gone no
    // record of the new generation may follow it: the next save folds again.
    std::error_code failed;
    // A journal that does not exist yet, as in a new world, makes resize_file() fail too; that
    // counts as emptied.
    std::filesystem::resize_file(journal_, 0, failed);
    if (failed && std::filesystem::exists(journal_)) return;
    journalBytes_ = 0;
    mustFold_ = false;
}

}  // namespace standin
