<html>
<head><title>PHP test</title></head>
<body>
<p><?php echo "PHP works"; ?></p>
</body>
</html>
