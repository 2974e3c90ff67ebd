"""The ASP runner's pure parts, without Wine: how it respells a page's
code for Wine's VBScript, turns a page into one program, reads a query,
a form and the cookies, and writes a text as a VBScript literal."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "asp"))

from engine_spellings import NotRespelled, respell  # noqa: E402
from page_program import PageRefused, translate  # noqa: E402
from request_values import cookie_values, read_cookies, request_pairs  # noqa: E402
from vb_literal import read_records, units, vb_record, vb_string  # noqa: E402


class Respell(unittest.TestCase):
    # (what the page writes, what the runner hands Wine)
    REWRITTEN = [
        # A name, a member, a call's result compared with a number.
        ("If x = 1 Then", "If asphHard(x) = 1 Then"),
        ('If rs("n") = 1 Then', 'If asphHard(rs("n")) = 1 Then'),
        ("ElseIf a.b(2).c >= -1.5 Then", "ElseIf asphHard(a.b(2).c) >= -1.5 Then"),
        ("If x <> 0 And y = 2 Or Not z < 3 Then", "If asphHard(x) <> 0 And asphHard(y) = 2 Or Not asphHard(z) < 3 Then"),
        ("Do While v < 2 ^ 52", "Do While asphHard(v) < 2 ^ 52"),
        ("Loop Until n > &HFF", "Loop Until asphHard(n) > &HFF"),
        ("If c >= &HD800& And c < &HDC00& Then", "If asphHard(c) >= &HD800& And asphHard(c) < &HDC00& Then"),
        ("If Not (a And f(b, \"x\") > 0) Then", "If Not (a And asphHard(f(b, \"x\")) > 0) Then"),
        ("If (n = 1) Then", "If (asphHard(n) = 1) Then"),
        ("If x = 1 Then y = 2", "If asphHard(x) = 1 Then y = 2"),
        ("With rs\n  If .Value = 0 Then x = 1\nEnd With", "With rs\n  If asphHard(.Value) = 0 Then x = 1\nEnd With"),
        ("If f (a) = 1 Then", "If asphHard(f (a)) = 1 Then"),
        # A Select Case whose lists are numbers alone.
        ("Select Case t\r\nCase 1, 2\r\n  a = 1\r\nCase Else\r\nEnd Select",
         "Select Case asphHard(t)\r\nCase 1, 2\r\n  a = 1\r\nCase Else\r\nEnd Select"),
        ('Select Case rs("k")\nCase 3: a = 1\nEnd Select', 'Select Case asphHard(rs("k"))\nCase 3: a = 1\nEnd Select'),
        ('Select Case a\nCase 1\n  Select Case b\n  Case "x"\n  End Select\nEnd Select',
         'Select Case asphHard(a)\nCase 1\n  Select Case b\n  Case "x"\n  End Select\nEnd Select'),
        # The other spellings Wine cannot run.
        ("Response.End", "Response.asphEnd"),
        ("For Each n In Request.Form", "For Each n In Request.Form(Empty)"),
        ("For Each k In Session.Contents", "For Each k In Session.Contents.Keys()"),
        ("rs.Open sql, connect", "rs.Open sql, connect, Empty, Empty, Empty"),
        ("connect.Execute sql, n", "connect.asphExecute sql, n, Empty"),
        ("x = Split(a, b)(0)", "x = asphItem(Split(a, b), 0)"),
        ("Class C\n  Private a, b\nEnd Class", "Class C\n  Private a: Private b\nEnd Class"),
    ]
    # Left as written: assignments, comparisons of texts or of arithmetic,
    # and what strings and comments hold.
    KEPT = [
        "x = 1",
        "For i = 1 To 3",
        "a(1) = 2",
        "If x = \"1\" Then",
        "If a - 1 > 0 Then",
        # ... and what gives a number already.
        "If Err.Number <> 0 Then",
        "If Request.Form(k).Count > 1 Then",
        'If InStr(a, "x") > 0 Or Len (b) = 0 Then',
        "Do While UBound(a) >= 1",
        "s = \"If x = 1 Then\"",
        "' If x = 1 Then",
        "Rem If x = 1 Then",
        'Select Case s\nCase "a", "b"\nEnd Select',
    ]
    # Refused, naming what the runner cannot write as equal code.
    REFUSED = [
        ("If 1 = x Then", "a number written before its comparison"),
        ("If x = 1 & y Then", "a number joined to more than arithmetic"),
        ('If "a" & x = 1 Then', "a joined text compared with a number"),
        ("If (a + b) = 1 Then", "a parenthesised expression compared with a number"),
        ('Select Case x\nCase 1\nCase "1"\nEnd Select', "a Select Case whose Case lists hold numbers beside texts"),
        ("Select Case x\nCase 1, y\nEnd Select", "a Select Case whose Case lists hold numbers beside texts or names"),
    ]

    def test_rewrites_what_wine_runs_otherwise(self):
        for written, run in self.REWRITTEN:
            with self.subTest(written):
                self.assertEqual(respell(written), run)

    def test_keeps_what_wine_runs_as_vbscript_does(self):
        for written in self.KEPT:
            with self.subTest(written):
                self.assertEqual(respell(written), written)

    def test_refuses_by_name_what_it_cannot_rewrite(self):
        for written, construct in self.REFUSED:
            with self.subTest(written):
                with self.assertRaises(NotRespelled) as refused:
                    respell("a = 0\n" + written)
                self.assertIn(construct, str(refused.exception))
                self.assertIn("line 2", str(refused.exception))


class Translate(unittest.TestCase):
    def program(self, files, page="p.asp"):
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                os.makedirs(os.path.dirname(os.path.join(root, name)), exist_ok=True)
                with open(os.path.join(root, name), "wb") as f:
                    f.write(text.encode("cp1252"))
            return translate(os.path.join(root, page), root)

    def test_turns_a_page_into_one_program(self):
        # (page, its program's lines): Option Explicit first, the
        # directive's line break before it dropped.
        cases = [
            ('<%@ Language="VBScript" %>\r\nHi <%= n %>!',
             ['Response.Write Chr(13) & Chr(10) & "Hi "', "Response.Write(n)", 'Response.Write "!"']),
            ('<%@ Language="VBScript" %>\r\n<%\r\nOption Explicit\r\nDim a\r\nIf a = 1 Then a = 2\r\n%>',
             ["Option Explicit", "", "", "Dim a", "If asphHard(a) = 1 Then a = 2", ""]),
            ('<%@ Language="VBScript" %><!-- #include file="inc/a.inc" -->x',
             ["Dim fromInclude", 'Response.Write "x"']),
        ]
        for page, lines in cases:
            with self.subTest(page):
                program = self.program({"p.asp": page, "inc/a.inc": "<% Dim fromInclude %>"})
                self.assertEqual([line.strip() for line in program.text.split("\r\n")[:-1]], lines)
                self.assertEqual(program.directive, {"LANGUAGE": "VBScript"})

    def test_remembers_each_lines_file_and_line(self):
        program = self.program({"p.asp": '<%@ Language="VBScript" %>\r\n<!-- #include file="a.inc" -->\r\n<%= b %>',
                                "a.inc": "<%\r\nx = 1\r\n%>"})
        origins = [program.origins[i] for i, line in enumerate(program.lines) if line.strip()]
        self.assertEqual(origins, ["p.asp:1", "a.inc:2", "p.asp:2", "p.asp:3"])

    def test_refuses_what_iis_refuses(self):
        cases = [
            ('x<%@ Language="VBScript" %>', "ASP 0140"),
            ('<%@ Language="VBScript" %><%@ Language="VBScript" %>', "ASP 0141"),
            ('<%@ Language="VBScript" %><% a = 1', "ASP 0116"),
            ('<%@ Language="VBScript" %><!-- #include file="none.inc" -->', "ASP 0126"),
            ('<%@ Language="VBScript" %><!-- #include file="../out.inc" -->', "ASP 0126"),
        ]
        for page, code in cases:
            with self.subTest(page):
                with self.assertRaises(PageRefused) as refused:
                    self.program({"p.asp": page})
                self.assertEqual(refused.exception.code, code)

    def test_refuses_a_comparison_it_cannot_respell_at_the_pages_line(self):
        # A page refused as IIS refuses one: the server answers 500 and logs
        # the construct with the page's own file and line.
        cases = [
            ('<%@ Language="VBScript" %><% If 1 = a Then b = 2 %>', "p.asp:1"),
            ('<%@ Language="VBScript" %>\r\n<!-- #include file="a.inc" -->', "a.inc:3"),
            ('<%@ Language="VBScript" %>\r\n\r\n<%= (a + b) = 1 %>', "p.asp:3"),
        ]
        for page, where in cases:
            with self.subTest(page):
                with self.assertRaises(PageRefused) as refused:
                    self.program({"p.asp": page, "a.inc": "<%\r\nx = 1\r\nIf 2 = x Then x = 3\r\n%>"})
                self.assertEqual((refused.exception.code, refused.exception.where), ("NotRespelled", where))


class RequestValues(unittest.TestCase):
    def test_reads_a_query_or_form_as_iis_does(self):
        # (raw query, the page's code page, the pairs)
        cases = [
            (b"a=1&b=x+y%26", "cp1252", [("a", "1"), ("b", "x y&")]),
            (b"&&c&d=", "cp1252", [("c", ""), ("d", "")]),
            (b"n=1&n=2", "cp1252", [("n", "1"), ("n", "2")]),
            (b"%E9=%E9", "cp1252", [("\u00e9", "\u00e9")]),
            (b"n=%C3%A9%FF", "utf-8", [("n", "\u00e9\ufffd")]),
            (b"a%3Db=c%3Dd=e", "cp1252", [("a=b", "c=d=e")]),
            (b"", "cp1252", []),
            # A box and its hidden field under one name: both, in order.
            (b"lit=0&lit=1", "utf-8", [("lit", "0"), ("lit", "1")]),
            # Bytes sent unescaped, and a % that escapes nothing.
            (b"a=\xc3\xa9 b;c&p=%zz%", "utf-8", [("a", "\u00e9 b;c"), ("p", "%zz%")]),
        ]
        for raw, encoding, pairs in cases:
            with self.subTest(raw):
                self.assertEqual(request_pairs(raw, encoding), pairs)

    def test_reads_the_cookies_once_as_iis_does(self):
        # (Cookie header, the page's code page, Request.Cookies' pairs; the
        # session's cookie, read by the server, is not among them)
        cases = [
            ("a=1; b=x%20y+z; ASPSESSIONIDQWERTYUI=S", "cp1252", [("a", "1"), ("b", "x y z")]),
            ("n=%C3%A9%F0%9F%98%80", "utf-8", [("n", "\u00e9\U0001F600")]),
            ("n=%E9", "cp1252", [("n", "\u00e9")]),
            ('q="a b"; c=', "cp1252", [("q", '"a b"'), ("c", "")]),
            ("bad(name=1; ok=2", "cp1252", [("ok", "2")]),
            ("", "cp1252", []),
        ]
        for header, encoding, pairs in cases:
            with self.subTest(header):
                self.assertEqual(cookie_values(read_cookies(header), encoding, "ASPSESSIONID"), pairs)
        self.assertIn(("ASPSESSIONIDQWERTYUI", "S"), read_cookies(cases[0][0]))


class VbLiteral(unittest.TestCase):
    def test_writes_any_text_as_a_literal(self):
        cases = [
            ("", '""'),
            ("plain", '"plain"'),
            ('say "hi"', '"say ""hi"""'),
            ("a\r\nb", '"a" & Chr(13) & Chr(10) & "b"'),
            ("\t", "Chr(9)"),
            ("\u00e9\U0001F600", '"\u00e9\U0001F600"'),
        ]
        for text, literal in cases:
            with self.subTest(text):
                self.assertEqual(vb_string(text), literal)

    def test_records_read_back_as_written(self):
        pairs = [("a", "1"), ("", ""), ("n:5", "x:2:y"), ("\U0001F600", "\u00e9\r\n")]
        self.assertEqual(units("\U0001F600"), 2)
        self.assertEqual(read_records("".join(vb_record(n, v) for n, v in pairs)), pairs)


if __name__ == "__main__":
    unittest.main()
