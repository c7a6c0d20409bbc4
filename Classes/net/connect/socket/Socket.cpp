/*
 * Carries frames over one TCP connection. connectSocket connects in blocking mode, then makes the
 * descriptor nonblocking and schedules update, which flushes unsent_ and does one read per call.
 * receiveData joins the bytes read to pending_, cuts them into frames and hands these to
 * MessageManager. A loss only clears connected_ and posts an event; descriptor and buffers stay
 * until closeSocket, which also advances generation_ so that a running receiveData stops.
 */
#include "net/connect/socket/Socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "bus/EventManager.h"
#include "data/game/UserData.h"
#include "engine/core/Log.h"
#include "net/messages/MessageManager.h"
#include "net/messages/NetDataTranslater.h"

namespace VQNet {
namespace {

constexpr size_t kReadSize = 65536;

std::unique_ptr<Socket>& instance() {
    static std::unique_ptr<Socket> socket;
    return socket;
}

std::string& builtInHost() {
    static std::string host = "127.0.0.1";
    return host;
}

// The call must follow the system convention of a negative result with the reason in errno.
template <class SystemCall>
auto retryIfInterrupted(SystemCall call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

bool connectBlocking(int descriptor, const sockaddr_in& address) {
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return true;
    if (errno != EINTR) return false;

    // An interrupted connect goes on in the background and cannot be repeated, only waited for.
    pollfd connecting{descriptor, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof(error);
    // The descriptor also becomes ready when the connect has failed, so only an SO_ERROR of zero
    // means success. The timeout of -1 waits without limit.
    return retryIfInterrupted([&] { return ::poll(&connecting, 1, -1); }) > 0 &&
           ::getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

}  // namespace

Socket::~Socket() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

Socket* Socket::shareSocket() {
    if (!instance()) instance() = std::make_unique<Socket>();
    return instance().get();
}

// Pointers taken from shareSocket dangle after this; the next shareSocket builds a new object that
// starts with the built-in address.
void Socket::purgeSocket() {
    instance().reset();
}

const std::string& Socket::defaultHost() {
    return builtInHost();
}

void Socket::setDefaultHost(std::string host) {
    // A Socket that already exists keeps its own host_ until setTestServer runs again.
    builtInHost() = std::move(host);
}

void Socket::setServer(std::string host, int port) {
    host_ = std::move(host);
    port_ = port;
}

int Socket::connectSocket() {
    engine::softAssert(!host_.empty() && port_ > 0, "Server must set!");
    // The host goes by value because the overload may close the old connection first, which clears
    // host_.
    return connectSocket(host_, static_cast<uint16_t>(port_));
}

int Socket::connectSocket(std::string host, uint16_t port) {
    // Closing has to come before setServer, since it forgets the address.
    if (descriptor_ >= 0) closeSocket();
    setServer(std::move(host), port);

    descriptor_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (descriptor_ < 0) {
        engine::log("failed to create socket");
        postEvent(VarnokEventType::ConnectionFailed);
        return -1;
    }
    if (!enable(SOL_SOCKET, SO_KEEPALIVE)) return failConnect(0);
    // Frames are written whole, so holding small ones back would only delay them.
    enable(IPPROTO_TCP, TCP_NODELAY);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    if (::inet_pton(AF_INET, host_.c_str(), &address.sin_addr) != 1) return failConnect(-1);
    if (!connectBlocking(descriptor_, address)) {
        engine::log("failed to connect socket");
        return failConnect(-1);
    }
    // From here on send and recv answer EAGAIN instead of stalling the frame; set earlier, it
    // would have kept the connect from blocking until done.
    if (::fcntl(descriptor_, F_SETFL, O_NONBLOCK) < 0) return failConnect(0);

    connected_ = true;
    UserData::shareInstance()->setIsConnectNet(true);
    engine::log("socket ready.");
    // closeSocket leaves the poll scheduled, so it is taken off before it is added again.
    unscheduleUpdate();
    scheduleUpdate();
    return 0;
}

bool Socket::enable(int level, int option) const {
    const int on = 1;
    return ::setsockopt(descriptor_, level, option, &on, sizeof(on)) == 0;
}

int Socket::failConnect(int result) {
    // This also clears the address, so connectSocket without arguments needs a new setServer
    // before a retry.
    closeSocket();
    postEvent(VarnokEventType::ConnectionFailed);
    return result;
}

void Socket::closeSocket() {
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    connected_ = false;
    ++generation_;
    setServer({}, 0);
    // Assigning a new vector gives the 64 KiB back, which clear would keep. receiveData works on
    // its own copy of the bytes by then.
    readBuffer_ = std::vector<char>();
    pending_.clear();
    unsent_.clear();
    UserData::shareInstance()->setIsConnectNet(false);
    engine::log("close socket");
}

void Socket::lose(Loss loss) {
    // The exchange lets one connection report its loss once, and listeners already see isConnected
    // as false.
    if (std::exchange(connected_, false)) postEvent(VarnokEventType::ConnectionLost, static_cast<int>(loss));
}

void Socket::sendData(std::string_view frame) {
    if (!connected_) return;
    // New bytes go behind those still waiting, so frames never overtake or cut into each other.
    unsent_ += frame;
    flush();
}

void Socket::flush() {
    std::string_view rest = unsent_;
    while (connected_ && !rest.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error; otherwise SIGPIPE would by
        // default end the process.
        const ssize_t written =
            retryIfInterrupted([&] { return ::send(descriptor_, rest.data(), rest.size(), MSG_NOSIGNAL); });
        if (written > 0) {
            rest.remove_prefix(static_cast<size_t>(written));
        } else if (written == 0) {
            connected_ = false;
        } else if (errno == EAGAIN) {
            // The system's buffer is full, so the rest waits for the next update.
            break;
        } else {
            lose(Loss::Error);
        }
    }
    // With 10 bytes queued and 6 written, rest holds 4 and the first 6 are erased.
    unsent_.erase(0, unsent_.size() - rest.size());
}

void Socket::update(float /*dt*/) {
    flush();
    // The flush above may just have lost the connection.
    if (!connected_) return;

    // The size changes only on the first poll after construction or a close; later polls reuse the
    // buffer.
    readBuffer_.resize(kReadSize);
    const ssize_t count =
        retryIfInterrupted([this] { return ::recv(descriptor_, readBuffer_.data(), readBuffer_.size(), 0); });
    if (count > 0) {
        receiveData({readBuffer_.data(), static_cast<size_t>(count)});
    } else if (count == 0) {
        lose(Loss::ClosedByServer);
    } else if (errno != EAGAIN) {
        lose(Loss::Error);
    }
}

void Socket::receiveData(std::string_view bytes) {
    engine::log("receive data len:%d", bytes.size());
    // The frames are views of this block, so it has to outlive a handler that closes the socket.
    std::string block = std::exchange(pending_, {});
    block += bytes;

    // A handler may close the socket and connect again at once, so connected_ could be true for
    // another connection; the count still differs.
    const unsigned generation = generation_;
    const NetDataTranslater::Frames frames = NetDataTranslater::getAllReciveData(block);
    for (const std::string_view frame : frames.complete) {
        MessageManager::shareInstance()->receiveMsg(frame);
        if (generation != generation_) return;
    }
    // The good frames before the broken one have been delivered. Nothing after it can be read,
    // because its length is what tells where the next frame starts.
    if (frames.broken) return lose(Loss::Error);
    // From 100 bytes holding one complete frame of 80, the last 20 stay for the next read.
    block.erase(0, frames.consumed);
    pending_ = std::move(block);
}

}  // namespace VQNet
