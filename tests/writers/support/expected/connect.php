<?php
$Host = '127.0.0.1';
$User = 'web';
$Password = 'a$b"c;d\'e\\f';
$DBName = 'shop';

?>
