// SPDX-License-Identifier: GPL-3.0-or-later
// Placeholder translation unit for a resource library with no files yet.
