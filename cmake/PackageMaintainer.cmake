# Who the Debian package names as its maintainer, in its control file and its changelog. Included
# when configuring, and again when the package is made (cmake/CPackProject.cmake) and installed.

# Refuses a maintainer that is not "Name <user@host>": the value lands in the control file and
# the changelog, where lintian and dpkg read it as a name and a mail address.
function(cyf_check_maintainer value what)
  set(host "[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?")
  if(NOT value MATCHES "^[^<>\"\n]+ <[^<>@ \"\n]+@${host}>$")
    message(FATAL_ERROR "${what} must read \"Name <user@host>\", not \"${value}\"")
  endif()
endfunction()

# The configured maintainer; without one, whoever makes the package, named as Debian's own tools
# (dch, dh_make) take it: DEBFULLNAME and DEBEMAIL from the environment. Empty when neither says:
# the program has no maintainer address of its own to put there.
function(cyf_package_maintainer configured out)
  set(maintainer "${configured}")
  if(maintainer STREQUAL "" AND NOT "$ENV{DEBFULLNAME}" STREQUAL "" AND
     NOT "$ENV{DEBEMAIL}" STREQUAL "")
    set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
    cyf_check_maintainer("${maintainer}" "DEBFULLNAME <DEBEMAIL>")
  endif()
  set(${out} "${maintainer}" PARENT_SCOPE)
endfunction()
