# SPDX-License-Identifier: GPL-3.0-or-later
# tessels_metainfo(IN OUT URL): writes the AppStream metainfo from its template. The screenshots
# are the help's pictures published under URL (a web folder, without a trailing slash); with no
# URL, since AppStream takes screenshots only from the web, the list is left out.
function(tessels_metainfo in out url)
  file(READ ${in} text)
  if(url STREQUAL "")
    string(REGEX REPLACE "  <!--[^>]*-->\n  <screenshots>.*</screenshots>\n" "" text "${text}")
  endif()
  set(TESSELS_SCREENSHOT_URL ${url})
  string(CONFIGURE "${text}" text @ONLY)
  file(WRITE ${out} "${text}")
endfunction()
