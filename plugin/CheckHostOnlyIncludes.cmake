# Fails when a file of SOURCES (a file with one path per line), or a header it
# reaches through quoted includes, includes a host-only header: one under
# host/sdk/runtime/ or host/app/. The module binds to the host through the
# module-facing headers of host/sdk/ only. Includes are read from ROOT, the
# project root, as the code writes them; includes that are not files there
# (system and library headers) are not followed.
cmake_minimum_required(VERSION 3.25)
file(STRINGS "${SOURCES}" pending)
set(seen)
set(problems)
while(pending)
  list(POP_FRONT pending current)
  if(current IN_LIST seen)
    continue()
  endif()
  list(APPEND seen ${current})
  # The chain that reached this file, kept per file for the message.
  if(NOT DEFINED chain_${current})
    file(RELATIVE_PATH chain_${current} "${ROOT}" "${current}")
  endif()
  file(STRINGS "${current}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" path "${line}")
    if(path MATCHES "^host/(sdk/runtime|app)/")
      list(APPEND problems "${chain_${current}} -> ${path}")
    elseif(EXISTS "${ROOT}/${path}" AND NOT "${ROOT}/${path}" IN_LIST seen)
      if(NOT DEFINED chain_${ROOT}/${path})
        set(chain_${ROOT}/${path} "${chain_${current}} -> ${path}")
      endif()
      list(APPEND pending "${ROOT}/${path}")
    endif()
  endforeach()
endwhile()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "host-only headers included by module code:\n  ${text}")
endif()
list(LENGTH seen count)
message(STATUS "${count} files include no host-only header")
