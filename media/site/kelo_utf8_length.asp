<%
' A text's length in UTF-8 bytes, as the page sends it and a browser posts
' it: each character past U+007F takes a byte more, past U+07FF two more;
' a surrogate pair, counted as two such, is four bytes in all. The
' connection include includes this file.
Function keloUtf8Length(text)
     Dim keloWide
     Set keloWide = New RegExp
     keloWide.Global = True
     keloUtf8Length = Len(text)
     keloWide.Pattern = "[kelo:pastOneBytePattern]"
     keloUtf8Length = keloUtf8Length + Len(text) - Len(keloWide.Replace(text, ""))
     keloWide.Pattern = "[kelo:pastTwoBytesPattern]"
     keloUtf8Length = keloUtf8Length + Len(text) - Len(keloWide.Replace(text, ""))
     keloWide.Pattern = "[kelo:surrogatePairPattern]"
     keloUtf8Length = keloUtf8Length - (Len(text) - Len(keloWide.Replace(text, "")))
End Function
%>
