#include "core/network/CurlLibrary.h"

#include "platform/system/Exception.h"
#include "platform/system/Module.h"

namespace {

static_assert(OPENSSL_VERSION_MAJOR == 3, "The TLS library is loaded by the file name of its third version.");

template <typename Function>
void resolve(const TModule& library, Function*& function, const char* name)
{
    function = library.find<Function>(name);
    if (!function)
        throw Exception(QString("The HTTP library lacks %1.").arg(name));
}

TCurlLibrary load()
{
    TModule curl = TModule::ofSystem("libcurl.so.4");
    TModule ssl = TModule::ofSystem("libssl.so.3");
    TCurlLibrary library{};
    resolve(curl, library.easy_init, "curl_easy_init");
    resolve(curl, library.easy_cleanup, "curl_easy_cleanup");
    resolve(curl, library.easy_reset, "curl_easy_reset");
    resolve(curl, library.easy_setopt, "curl_easy_setopt");
    resolve(curl, library.easy_getinfo, "curl_easy_getinfo");
    resolve(curl, library.easy_strerror, "curl_easy_strerror");
    resolve(curl, library.multi_init, "curl_multi_init");
    resolve(curl, library.multi_cleanup, "curl_multi_cleanup");
    resolve(curl, library.multi_add_handle, "curl_multi_add_handle");
    resolve(curl, library.multi_remove_handle, "curl_multi_remove_handle");
    resolve(curl, library.multi_poll, "curl_multi_poll");
    resolve(curl, library.multi_perform, "curl_multi_perform");
    resolve(curl, library.multi_info_read, "curl_multi_info_read");
    resolve(curl, library.multi_strerror, "curl_multi_strerror");
    resolve(curl, library.slist_append, "curl_slist_append");
    resolve(curl, library.slist_free_all, "curl_slist_free_all");
    resolve(ssl, library.ssl_ctx_set_verify_depth, "SSL_CTX_set_verify_depth");

    decltype(&curl_global_init) globalInit = nullptr;
    resolve(curl, globalInit, "curl_global_init");
    if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        throw Exception("The HTTP library did not start.");
    curl.keepOpen();
    ssl.keepOpen();
    return library;
}

} // namespace

const TCurlLibrary& TCurlLibrary::get()
{
    // A failed load raises here, and the next connection tries again.
    static const TCurlLibrary library = [] {
        try {
            return load();
        } catch (const Exception&) {
            throw Exception("Could not load SSL library.");
        }
    }();
    return library;
}
