# Run by the browser build after every link (cmake -P): writes the service
# worker into the page's folder with the list of the files it caches and a
# hash of their contents, so every build that changes a file gets a cache of
# its own. -DPAGE=folder -DTEMPLATE=sw.js
set(files "./" index.html index.js index.wasm index.data manifest.webmanifest
  icons/icon-192.png icons/icon-512.png icons/icon-maskable-512.png)
set(hashes "")
set(quoted "")
foreach(name IN LISTS files)
  if(name STREQUAL "./")
    list(APPEND quoted "'./'")
    continue()
  endif()
  if(NOT EXISTS "${PAGE}/${name}")
    message(FATAL_ERROR "the page lacks ${name}")
  endif()
  file(SHA256 "${PAGE}/${name}" hash)
  string(APPEND hashes "${name} ${hash}\n")
  list(APPEND quoted "'${name}'")
endforeach()
string(SHA256 NOODLECART_FILES_HASH "${hashes}")
string(SUBSTRING "${NOODLECART_FILES_HASH}" 0 16 NOODLECART_FILES_HASH)
list(JOIN quoted ", " NOODLECART_FILES)
configure_file("${TEMPLATE}" "${PAGE}/sw.js" @ONLY)
