# The Debian package: `cpack -G DEB` in a build folder makes zarventa_1.0.0_amd64.deb.
# scripts/package builds a Release tree, makes the package and checks it with lintian.
set(CPACK_PACKAGE_NAME zarventa)
set(CPACK_PACKAGE_VENDOR "The Zarventa developers")
set(CPACK_PACKAGE_CONTACT "The Zarventa developers <maintainers@zarventa.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "open a chosen group of programs and documents at start")
set(CPACK_PACKAGE_DESCRIPTION
    "Zarventa keeps named groups of programs and documents. When it starts,
a small window counts down a few seconds and then opens every item of the
chosen group in order, honouring each item's time of day and a pause after
each launch, and exits. A configuration window edits the groups and their
items; it can add itself to the programs started at login.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time, not linked: the SVG image plugin, the MIME database, xdg-open.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, shared-mime-info, xdg-utils")
# A Japanese font, so that the Japanese interface is never drawn as boxes, and Qt's own
# translations, so that its file dialog and standard buttons speak Japanese too.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
