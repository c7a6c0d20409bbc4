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

}  // namespace

Store::Store(const std::filesystem::path& folder) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium did not start");
    if (folder.empty()) return;
    std::filesystem::create_directories(folder);
    file_ = folder / "world.save";
    if (std::filesystem::exists(file_)) load();
}

void Store::commit() {
    std::optional<SavedWorld> changed;
    for (const auto& [key, state] : std::exchange(open_, {})) {
        std::string bytes = stableBytes(*state);
        if (bytes == savedBytes(key)) continue;
        if (!changed) changed = saved_;
        (*(*changed->mutable_owners())[key.first].mutable_states())[key.second] = std::move(bytes);
    }
    if (!changed) return;
    if (!file_.empty()) save(*changed);
    saved_.Swap(&*changed);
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

const std::string& Store::savedBytes(const Key& key) const {
    static const std::string kNothing;
    const auto owner = saved_.owners().find(key.first);
    if (owner == saved_.owners().end()) return kNothing;
    const auto state = owner->second.states().find(key.second);
    return state == owner->second.states().end() ? kNothing : state->second;
}

void Store::load() {
    std::ostringstream contents;
    contents << std::ifstream(file_, std::ios::binary).rdbuf();
    const std::string bytes = contents.str();
    const std::string body = bytes.substr(std::min(kChecksumSize, bytes.size()));
    if (!bytes.starts_with(checksumOf(body)) || !saved_.ParseFromString(body)) {
        throw std::runtime_error(fmt::format("{} is damaged; restore it or move it away", file_.string()));
    }
}

void Store::save(const SavedWorld& world) const {
    const std::string body = world.SerializeAsString();
    replaceFile(file_, checksumOf(body) + body);
}

}  // namespace standin
