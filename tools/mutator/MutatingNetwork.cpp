/*
 * Wraps each connection so that received frames pass through the mutator on their way out of Poll,
 * while Send forwards its payload as it is. The mutator may answer one frame with none or several,
 * so its results wait in a queue that Poll empties before it asks the real transport again.
 */
#include "MutatingNetwork.h"

#include <deque>

#include "Mutator.h"

namespace hangars {
namespace {

class MutatingTransport final : public net::Transport {
public:
    MutatingTransport(std::unique_ptr<net::Transport> transport, Mutator& mutator)
        : transport_(std::move(transport)), mutator_(mutator) {}

    void Send(std::string_view payload) override { transport_->Send(payload); }

    std::optional<net::TransportEvent> Poll() override {
        // A lost frame leaves the queue empty, so the loop polls on; returning nullopt would look
        // as if nothing more had come.
        while (ready_.empty()) {
            std::optional<net::TransportEvent> event = transport_->Poll();
            if (!event) return std::nullopt;
            if (event->kind != net::TransportEvent::Kind::Received) return event;
            for (std::string& payload : mutator_.Frame(std::move(event->data))) {
                // An empty frame is a heartbeat on the wire, which no connection hands on.
                if (!payload.empty())
                    ready_.push_back({net::TransportEvent::Kind::Received, std::move(payload)});
            }
        }
        net::TransportEvent event = std::move(ready_.front());
        ready_.pop_front();
        return event;
    }

private:
    std::unique_ptr<net::Transport> transport_;
    Mutator& mutator_;
    std::deque<net::TransportEvent> ready_;  // Frames that have come twice.
};

}  // namespace

std::unique_ptr<net::Transport> MutatingNetwork::Connect(const std::string& host, int port) {
    return std::make_unique<MutatingTransport>(network_.Connect(host, port), mutator_);
}

}  // namespace hangars
