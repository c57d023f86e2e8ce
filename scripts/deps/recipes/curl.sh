SOURCE_PACKAGE=curl
# HTTPS through Windows' own TLS (Schannel), which checks certificates against the
# system's store; no other protocol, no other library but zlib.
recipe_build() {
    dep_cmake -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF -DENABLE_MANUAL=OFF \
        -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_USE_LIBSSH2=OFF \
        -DUSE_LIBIDN2=OFF -DUSE_NGHTTP2=OFF -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF \
        -DCURL_ZLIB=ON -DCURL_DISABLE_LDAP=ON -DHTTP_ONLY=ON -DENABLE_UNICODE=ON
}
