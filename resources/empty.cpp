// Placeholder translation unit for a resource library with no files yet.
