<?php
$Host = '127.0.0.1';
$User = 'web';
$Password = 'a$b"c;d\'e\\f';
$DBName = 'shop';
$KeloSiteKey = '0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef';  // the key of the log-in fingerprints: the site's own secret
$KeloLoginTries = 5;  // failed log-ins a user name may have (an address four times as many)
$KeloLoginWindow = 60;  // within these seconds; then a log-in waits until they pass

?>
