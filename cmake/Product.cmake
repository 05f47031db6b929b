# Everything that names the product, its maker and its addresses. Code reads these through "Product.h".
set(PRODUCT_NAME "Quillpost")
set(PRODUCT_VERSION "2.2.1.6")
set(PRODUCT_MAKER "zentrik")
set(PRODUCT_FIRST_YEAR "2026")
set(PRODUCT_LEGAL_NOTICE "Copyright © ${PRODUCT_MAKER} ${PRODUCT_FIRST_YEAR}")

# ".example" is reserved, so no stranger can serve updates from the default host.
set(PRODUCT_HOST "quillpost.example" CACHE STRING "Host of the web page, the project page and the updates")
set(PRODUCT_WEB_PAGE "https://${PRODUCT_HOST}/")
set(PRODUCT_PROJECT_PAGE "https://${PRODUCT_HOST}/index.php?page=quillpost")
set(PRODUCT_UPDATE_URL "https://${PRODUCT_HOST}/downloads/Quillpost/")
