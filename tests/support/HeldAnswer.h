#pragma once

#include "tests/support/WebServer.h"

#include <atomic>
#include <future>

/// Keeps the answer for one path of the server until it is released, at the latest when this ends.
class HeldAnswer {
public:
    HeldAnswer(WebServer& server, const std::string& path, const std::string& body)
    {
        // The server's thread may still be in the handler when this has gone.
        server.on(path, [state = m_state, released = m_released, body](const auto&, httplib::Response& response) {
            state->asked = true;
            released.wait();
            response.set_content(body, "text/plain");
        });
    }
    ~HeldAnswer() { release(); }
    Q_DISABLE_COPY_MOVE(HeldAnswer)

    bool asked() const { return m_state->asked; }
    void release()
    {
        if (!std::exchange(m_state->released, true))
            m_release.set_value();
    }

private:
    struct State {
        std::atomic<bool> asked = false;
        bool released = false;
    };

    std::promise<void> m_release;
    const std::shared_future<void> m_released = m_release.get_future().share();
    const std::shared_ptr<State> m_state = std::make_shared<State>();
};
