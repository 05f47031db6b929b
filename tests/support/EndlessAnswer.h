#pragma once

#include "tests/support/WebServer.h"

#include <atomic>
#include <memory>

/// Answers a path of the server with a body that seems to have no end: it is far longer than any text a client keeps.
class EndlessAnswer {
public:
    EndlessAnswer(WebServer& server, const std::string& path)
    {
        // The server's thread may still be sending when this has gone.
        server.on(path, [refused = m_refused](const auto&, httplib::Response& response) {
            response.set_chunked_content_provider("text/plain", [refused](size_t sent, httplib::DataSink& sink) {
                static const std::string block(64 * 1024, 'a');
                if (sent >= 256 * 1024 * 1024) {
                    sink.done();
                    return true;
                }
                *refused = !sink.write(block.data(), block.size());
                return !*refused;
            });
        });
    }

    /// Whether a client hung up before the end.
    bool refused() const { return *m_refused; }

private:
    const std::shared_ptr<std::atomic<bool>> m_refused = std::make_shared<std::atomic<bool>>(false);
};
