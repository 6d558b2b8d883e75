# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows program ships beside it, taken from Debian's packages: the fonts it lays out
# with (fonts-liberation, fonts-dejavu-core; their licences allow it and go with them) and Qt's
# French translation (qt6-translations-l10n). The build copies the fonts into <build>/fonts, where
# the tests built for Windows find them.
set(PYTHA_WINDOWS_FONTS
  /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf
  /usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf
  /usr/share/fonts/truetype/liberation/LiberationSans-Italic.ttf
  /usr/share/fonts/truetype/liberation/LiberationSans-BoldItalic.ttf
  /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Regular.ttf
  /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Bold.ttf
  /usr/share/fonts/truetype/liberation/LiberationSansNarrow-Italic.ttf
  /usr/share/fonts/truetype/liberation/LiberationSansNarrow-BoldItalic.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
)
set(PYTHA_WINDOWS_FONT_LICENCES
  /usr/share/doc/fonts-liberation/copyright LICENCE-Liberation.txt
  /usr/share/doc/fonts-dejavu-core/copyright LICENCE-DejaVu.txt
)
set(PYTHA_WINDOWS_TRANSLATIONS /usr/share/qt6/translations/qtbase_fr.qm)
file(COPY ${PYTHA_WINDOWS_FONTS} DESTINATION ${CMAKE_BINARY_DIR}/fonts)
