#include "common/guarded_server.hpp"

#include <arpa/inet.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "common/request_limits.hpp"

namespace dovrane::backend::http {
namespace {

using Clock = std::chrono::steady_clock;

bool wait_for(socket_t sock, short events, std::chrono::microseconds timeout) {
    pollfd target{.fd = sock, .events = events, .revents = 0};
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        const int ready = ::poll(&target, 1, static_cast<int>(std::max<long>(left.count(), 0)));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

void address_of(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(),
                      service.data(), service.size(), NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host.data();
        const std::string_view digits(service.data());
        int number = 0;
        const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        port = parsed.ec == std::errc{} ? number : 0;
    }
}

/** recv() and send() again when a signal interrupted them. */
ssize_t receive(socket_t sock, char* data, std::size_t size) {
    for (;;) {
        const ssize_t got = ::recv(sock, data, size, 0);
        if (got >= 0 || errno != EINTR) return got;
    }
}
ssize_t send_all_or_part(socket_t sock, const char* data, std::size_t size) {
    for (;;) {
        const ssize_t sent = ::send(sock, data, size, MSG_NOSIGNAL);
        if (sent >= 0 || errno != EINTR) return sent;
    }
}

const char* reason_phrase(int status) {
    switch (status) {
        case 408:
            return "Request Timeout";
        case 414:
            return "URI Too Long";
        default:
            return "Request Header Fields Too Large";
    }
}

/** A socket read through a buffer, with the head of each request checked as it arrives. */
class GuardedStream final : public httplib::Stream {
  public:
    GuardedStream(socket_t sock, std::chrono::microseconds read_timeout,
                  std::chrono::microseconds write_timeout)
        : sock_(sock), read_timeout_(read_timeout), write_timeout_(write_timeout) {}

    void begin_request() {
        head_.reset();
        head_deadline_ = Clock::now() + kHeadSeconds;
        in_head_ = true;
        close_after_ = false;
    }
    [[nodiscard]] bool has_buffered() const { return offset_ < filled_; }
    [[nodiscard]] bool refused() const { return refused_; }
    [[nodiscard]] bool close_after() const { return close_after_ || refused_; }
    void set_close_after() { close_after_ = true; }

    [[nodiscard]] bool is_readable() const override {
        return has_buffered() || (!refused_ && wait_for(sock_, POLLIN, read_timeout_));
    }
    [[nodiscard]] bool is_writable() const override {
        return !refused_ && wait_for(sock_, POLLOUT, write_timeout_);
    }

    ssize_t read(char* ptr, size_t size) override {
        if (refused_) return -1;
        // A head sent a byte at a time would otherwise hold a worker for as long as it likes.
        if (in_head_ && Clock::now() > head_deadline_) {
            return refuse(
                {.status = 408, .message = "The request headers took too long to arrive"});
        }
        if (!has_buffered()) {
            if (!wait_for(sock_, POLLIN, read_timeout_)) return -1;
            const ssize_t got = receive(sock_, buffer_.data(), buffer_.size());
            if (got <= 0) return got;
            offset_ = 0;
            filled_ = static_cast<std::size_t>(got);
        }
        std::size_t count = std::min(size, filled_ - offset_);
        if (in_head_) {
            // The head is checked byte by byte and handed over no further than its end.
            std::size_t fed = 0;
            for (const char byte : std::span(buffer_).subspan(offset_, count)) {
                ++fed;
                const auto state = head_.feed(byte);
                if (state == limits::HeadReader::State::Refused) return refuse(head_.refusal());
                if (state == limits::HeadReader::State::Complete) {
                    in_head_ = false;
                    count = fed;
                    break;
                }
            }
        }
        std::memcpy(ptr, buffer_.data() + offset_, count);
        offset_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (refused_ || !wait_for(sock_, POLLOUT, write_timeout_)) return -1;
        return send_all_or_part(sock_, ptr, size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            address_of(address, length, ip, port);
        }
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
            address_of(address, length, ip, port);
        }
    }
    [[nodiscard]] socket_t socket() const override { return sock_; }

  private:
    /** Answers at once and ends the connection; the library sees a failed read. */
    ssize_t refuse(const limits::Refusal& refusal) {
        const std::string body = nlohmann::json{
            {"code", "DOVRANE" + std::to_string(refusal.status)},
            {"message", refusal.message},
            {"details", nullptr},
            {"hint", nullptr}}.dump();
        const std::string answer =
            "HTTP/1.1 " + std::to_string(refusal.status) + " " + reason_phrase(refusal.status) +
            "\r\nContent-Type: application/json; charset=utf-8\r\n"
            "Content-Length: " +
            std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
        (void)write(answer.data(), answer.size());
        refused_ = true;
        return -1;
    }

    socket_t sock_;
    std::chrono::microseconds read_timeout_;
    std::chrono::microseconds write_timeout_;
    std::array<char, std::size_t{16} * 1024> buffer_{};
    std::size_t offset_ = 0;
    std::size_t filled_ = 0;
    static constexpr std::chrono::seconds kHeadSeconds{30};
    limits::HeadReader head_;
    Clock::time_point head_deadline_ = Clock::now() + kHeadSeconds;
    bool in_head_ = true;
    bool refused_ = false;
    bool close_after_ = false;
};

// The stream of the connection this thread serves: the library gives handlers no other path to it.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-non-const-global-variables): the reason is above
thread_local GuardedStream* current_stream = nullptr;

/**
 * Closes after the answer has left: the rest of a refused body is read and dropped for a
 * moment, so the client is not reset before it has read the answer. A fast client on a busy
 * machine can send tens of megabytes before the answer reaches it, so time bounds this more
 * than size does.
 */
void linger_and_close(socket_t sock) {
    ::shutdown(sock, SHUT_WR);
    std::array<char, std::size_t{64} * 1024> sink{};
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    std::size_t dropped = 0;
    while (Clock::now() < deadline && dropped < std::size_t{256} * 1024 * 1024 &&
           wait_for(sock, POLLIN, std::chrono::milliseconds(200))) {
        const ssize_t got = ::recv(sock, sink.data(), sink.size(), 0);
        if (got <= 0) break;
        dropped += static_cast<std::size_t>(got);
    }
    ::close(sock);
}

}  // namespace

void close_after_response(httplib::Response& response) {
    response.set_header("Connection", "close");
    if (current_stream != nullptr) current_stream->set_close_after();
}

bool GuardedServer::process_and_close_socket(socket_t sock) {
    using std::chrono::microseconds;
    using std::chrono::seconds;
    GuardedStream stream(sock, seconds(read_timeout_sec_) + microseconds(read_timeout_usec_),
                         seconds(write_timeout_sec_) + microseconds(write_timeout_usec_));
    current_stream = &stream;
    bool ok = false;
    bool linger = false;
    // Waits for the next request on a kept-alive connection, giving up when the server stops.
    const auto next_request = [&] {
        const auto deadline = Clock::now() + seconds(keep_alive_timeout_sec_);
        while (svr_sock_ != INVALID_SOCKET && Clock::now() < deadline) {
            if (stream.has_buffered() || wait_for(sock, POLLIN, std::chrono::milliseconds(100))) {
                return true;
            }
        }
        return false;
    };
    // The library's own keep-alive loop, reading through the guarded stream.
    for (std::size_t left = keep_alive_max_count_; left > 0 && next_request(); --left) {
        stream.begin_request();
        bool connection_closed = false;
        ok = process_request(stream, left == 1, connection_closed, nullptr);
        if (stream.close_after()) {
            linger = true;
            break;
        }
        if (!ok || connection_closed) break;
    }
    current_stream = nullptr;
    if (linger) {
        linger_and_close(sock);
    } else {
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
    }
    return ok;
}

}  // namespace dovrane::backend::http
