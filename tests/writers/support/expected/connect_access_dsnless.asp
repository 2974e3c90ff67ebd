<%
Set connect = Server.CreateObject("ADODB.Connection")   ' Prepare to connect to database
connect.Open "DRIVER={Microsoft Access Driver (*.mdb)}; DBQ=" & Server.MapPath ("/db/dogs97")
Dim keloSiteKey, keloLoginTries, keloLoginWindow
keloSiteKey = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef"   ' the key of the log-in fingerprints: the site's own secret
keloLoginTries = 5   ' failed log-ins a user name may have (an address four times as many)
keloLoginWindow = 60   ' within these seconds; then a log-in waits until they pass
%>
<!--#include file="kelo_ado_types.asp" -->
<!--#include file="kelo_close.asp" -->
<!--#include file="kelo_read.asp" -->
<!--#include file="kelo_trim.asp" -->
<!--#include file="kelo_shown_numbers.asp" -->
<!--#include file="kelo_request_value.asp" -->
<!--#include file="kelo_count_query.asp" -->
<!--#include file="kelo_blank.asp" -->
<!--#include file="kelo_utf8_length.asp" -->
<!--#include file="kelo_value_rules.asp" -->
