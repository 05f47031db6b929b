#include "core/network/HttpClient.h"

#include "core/network/CurlLibrary.h"
#include "platform/system/Exception.h"

#include <QDeadlineTimer>
#include <QScopeGuard>

namespace {

constexpr int maxRedirects = 15;
constexpr int pollMilliseconds = 50;

CURL* newHandle()
{
    CURL* curl = TCurlLibrary::get().easy_init();
    if (!curl)
        throw Exception("The HTTP library could not make a connection.");
    return curl;
}

CURLcode limitVerifyDepth(CURL*, void* context, void*)
{
    TCurlLibrary::get().ssl_ctx_set_verify_depth(static_cast<SSL_CTX*>(context), 2);
    return CURLE_OK;
}

bool isHttps(const QByteArray& url)
{
    return url.toLower().startsWith("https://");
}

} // namespace

/// One request, without its redirects. The caller's code runs between libcurl's steps, never inside them, so that it
/// may raise and handle events.
class THttpClient::Request {
public:
    Request(THttpClient& client, const QByteArray& url, bool httpsOnly)
        : m_client(client)
        , m_curl(client.m_curl.get())
    {
        set(CURLOPT_URL, url.constData());
        set(CURLOPT_PROTOCOLS_STR, httpsOnly ? "https" : "http,https");
        // HTTP/1.1 alone, where a body's end shows by its length or its last chunk, as `isFramed` asks. libcurl takes
        // the version from the status line rather than from the connection, so it cannot tell a later one's framing.
        set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        set(CURLOPT_USERAGENT, qUtf8Printable(client.UserAgent));
        set(CURLOPT_HTTPHEADER, m_headers.get());
        // An empty cookie starts the engine. An empty file name would too, but libcurl 7.88 leaks it at a reset.
        set(CURLOPT_COOKIELIST, "Set-Cookie:");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_ERRORBUFFER, m_error);
        set(CURLOPT_WRITEFUNCTION, &Request::onBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_HEADERFUNCTION, &Request::onHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_SSL_CTX_FUNCTION, &limitVerifyDepth);
        if (const QByteArray certificates = qgetenv("SSL_CERT_FILE"); !certificates.isEmpty())
            set(CURLOPT_CAINFO, certificates.constData());
        useProxy(client.Proxy);
    }

    ~Request() { m_library.easy_reset(m_curl); }

    /// The address that the server redirects to; empty once the body has been written.
    QByteArray perform(const std::function<void(QByteArrayView)>& write)
    {
        const std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi(m_library.multi_init(), m_library.multi_cleanup);
        m_library.multi_add_handle(multi.get(), m_curl);
        const auto detach = qScopeGuard([&] { m_library.multi_remove_handle(multi.get(), m_curl); });

        heardFromServer();
        for (int running = 1; running > 0;) {
            m_library.multi_poll(multi.get(), nullptr, 0, pollMilliseconds, nullptr);
            if (const CURLMcode code = m_library.multi_perform(multi.get(), &running); code != CURLM_OK)
                throw Exception(m_library.multi_strerror(code));
            if (running > 0 && m_silence.hasExpired())
                throw Exception("The server did not answer in time.");
            deliver(write);
        }

        int waiting = 0;
        if (const CURLcode code = m_library.multi_info_read(multi.get(), &waiting)->data.result; code != CURLE_OK)
            throw Exception(*m_error ? m_error : m_library.easy_strerror(code));
        if (const char* target = info<char*>(CURLINFO_REDIRECT_URL))
            return target;
        if (!succeeded())
            throw Exception(QString("The server answered with status %1.").arg(info<long>(CURLINFO_RESPONSE_CODE)));
        if (m_client.FramedOnly && !isFramed())
            throw Exception("The server closed the connection without showing that the transfer was complete.");
        return {};
    }

private:
    template <typename Value>
    void set(CURLoption option, Value value)
    {
        m_library.easy_setopt(m_curl, option, value);
    }

    template <typename Value>
    Value info(CURLINFO what) const
    {
        Value value{};
        m_library.easy_getinfo(m_curl, what, &value);
        return value;
    }

    void useProxy(const std::optional<THttpProxy>& proxy)
    {
        // Empty texts, unlike none, keep the environment from having a say.
        set(CURLOPT_NOPROXY, "");
        set(CURLOPT_PROXY, proxy ? qUtf8Printable(proxy->host) : "");
        if (!proxy)
            return;
        if (proxy->host.isEmpty() || proxy->port < 1 || proxy->port > 65535)
            throw Exception("The proxy configuration must contain at least the host and port settings.");
        set(CURLOPT_PROXYPORT, long(proxy->port));
        if (proxy->username.isEmpty())
            return;
        // With a choice of methods, libcurl waits for the proxy to ask.
        set(CURLOPT_PROXYAUTH, CURLAUTH_ANY);
        set(CURLOPT_PROXYUSERNAME, qUtf8Printable(proxy->username));
        set(CURLOPT_PROXYPASSWORD, qUtf8Printable(proxy->password));
    }

    bool succeeded() const { return info<long>(CURLINFO_RESPONSE_CODE) / 100 == 2; }

    /// Whether the answer shows where its body ends, so that a body cut short by a closed connection is an error.
    bool isFramed() const { return m_chunked || info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T) >= 0; }

    void noteFraming(QByteArrayView line)
    {
        // Each answer, such as a redirect's, starts with its status line.
        if (line.startsWith("HTTP/"))
            m_chunked = false;
        const QByteArray header = line.toByteArray().toLower().trimmed();
        if (header.startsWith("transfer-encoding:") && header.endsWith("chunked"))
            m_chunked = true;
    }

    void heardFromServer() { m_silence.setRemainingTime(m_client.ReadTimeout); }

    void deliver(const std::function<void(QByteArrayView)>& write)
    {
        if (!m_pending.isEmpty()) {
            if (m_received == 0 && m_client.OnWorkBegin)
                m_client.OnWorkBegin(std::max<qint64>(0, info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)));
            m_received += m_pending.size();
            write(std::exchange(m_pending, {}));
        }
        if (m_client.OnWork)
            m_client.OnWork(m_received);
    }

    static size_t onHeader(char* line, size_t, size_t count, void* request)
    {
        auto& self = *static_cast<Request*>(request);
        self.heardFromServer();
        self.noteFraming(QByteArrayView(line, qsizetype(count)));
        return count;
    }

    static size_t onBody(char* bytes, size_t, size_t count, void* request)
    {
        auto& self = *static_cast<Request*>(request);
        self.heardFromServer();
        if (self.succeeded())
            self.m_pending.append(bytes, qsizetype(count));
        return count;
    }

    const TCurlLibrary& m_library = TCurlLibrary::get();
    THttpClient& m_client;
    CURL* m_curl;
    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_headers{
        m_library.slist_append(m_library.slist_append(nullptr, "Connection: Keep-Alive"),
                               "Content-Type: application/x-www-form-urlencoded"),
        m_library.slist_free_all};
    char m_error[CURL_ERROR_SIZE] = {};
    QDeadlineTimer m_silence;
    QByteArray m_pending;
    qint64 m_received = 0;
    bool m_chunked = false;
};

THttpClient::THttpClient()
    : m_curl(newHandle(), TCurlLibrary::get().easy_cleanup)
{
}

QByteArray THttpClient::Get(const QString& url)
{
    QByteArray body;
    Get(url, [&](QByteArrayView piece) {
        if (body.size() + piece.size() > textLimit)
            throw Exception(QString("The server sent more than %1 bytes.").arg(textLimit));
        body.append(piece);
    });
    return body;
}

void THttpClient::Get(const QString& url, const std::function<void(QByteArrayView)>& write)
{
    bool httpsOnly = HttpsOnly;
    QByteArray next = url.toUtf8();
    for (int redirects = 0; redirects <= maxRedirects; ++redirects) {
        if (httpsOnly && !isHttps(next))
            throw Exception(QString("\"%1\" is no https address.").arg(QString::fromUtf8(next)));
        httpsOnly = isHttps(next);
        next = Request(*this, next, httpsOnly).perform(write);
        if (next.isEmpty())
            return;
    }
    throw Exception("The server redirects too often.");
}
