// The document layer: input files, rich text and the document commands.
