# Sample data of the painters example project: painters of the past with a
# short biography, and works of theirs (the photos table refers to its
# painter by painterid).
#
# Safe to run again: the tables are created only when missing and rows that
# are there already are kept as they are.
#
# Every statement ends with ";" at the end of its last line, no ";" stands
# anywhere else, continuation lines start with blanks and comments start
# with "#", so a reader that splits the script line by line gets the same
# statements as the mysql client. Picture names carry no extension: the
# project adds ".jpg".
# The client sets the character set; the ODBC drivers, which refuse SET NAMES,
# already talk utf8mb4 and leave this to the server.
/*!40101 SET NAMES utf8mb4 */;

CREATE TABLE IF NOT EXISTS painters (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  painter VARCHAR(80) NOT NULL,
  bio TEXT,
  photo VARCHAR(100)
) DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS photos (
  id INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  painterid INT NOT NULL,
  title VARCHAR(120) NOT NULL,
  photo VARCHAR(100),
  KEY painterid (painterid)
) DEFAULT CHARSET=utf8mb4;

INSERT IGNORE INTO painters (id, painter, bio, photo) VALUES
  (1, 'Johannes Vermeer',
   'Dutch painter from Delft (1632 - 1675) of quiet rooms lit by a window, who left fewer than forty known pictures.',
   'vermeer'),
  (2, 'Albrecht Dürer',
   'Painter & printmaker of Nuremberg (1471 - 1528) whose woodcuts and engravings travelled all over Europe.',
   'durer'),
  (3, 'Claude Monet',
   'French painter (1840 - 1926) whose harbour at sunrise gave the "Impressionists" their name.',
   'monet'),
  (4, 'Katsushika Hokusai',
   'Japanese artist of the Edo period (1760 - 1849), best known for his print series of views of Mount Fuji.',
   'hokusai'),
  (5, 'Berthe Morisot',
   'French painter (1841 - 1895) of family life and gardens, a founding member of the Impressionist exhibitions.',
   'morisot'),
  (6, 'Vincent van Gogh',
   'Dutch painter (1853 - 1890) of bold colour and heavy brushwork, who sold hardly anything in his lifetime.',
   'vangogh'),
  (7, 'Élisabeth Vigée Le Brun',
   'French portrait painter (1755 - 1842) who painted the court at Versailles and later worked across Europe.',
   'vigee_le_brun'),
  (8, 'Pieter Bruegel the Elder',
   'Flemish painter (c. 1525 - 1569) of village feasts, winter landscapes & crowded proverbs.',
   'bruegel');

INSERT IGNORE INTO photos (id, painterid, title, photo) VALUES
  (1, 1, 'Girl with a Pearl Earring', 'vermeer_pearl_earring'),
  (2, 1, 'The Milkmaid', 'vermeer_milkmaid'),
  (3, 1, 'View of Delft', 'vermeer_delft'),
  (4, 2, 'Young Hare', 'durer_young_hare'),
  (5, 2, 'Melencolia I', 'durer_melencolia'),
  (6, 3, 'Impression, Sunrise', 'monet_impression_sunrise'),
  (7, 3, 'Woman with a Parasol', 'monet_parasol'),
  (8, 3, 'Water Lilies', 'monet_water_lilies'),
  (9, 4, 'The Great Wave off Kanagawa', 'hokusai_great_wave'),
  (10, 4, 'Fine Wind, Clear Morning', 'hokusai_fine_wind'),
  (11, 5, 'The Cradle', 'morisot_cradle'),
  (12, 5, 'Summer''s Day', 'morisot_summers_day'),
  (13, 6, 'The Starry Night', 'vangogh_starry_night'),
  (14, 6, 'Sunflowers', 'vangogh_sunflowers'),
  (15, 6, 'Café Terrace at Night', 'vangogh_cafe_terrace'),
  (16, 7, 'Self-Portrait in a Straw Hat', 'vigee_le_brun_straw_hat'),
  (17, 8, 'The Hunters in the Snow', 'bruegel_hunters'),
  (18, 8, 'Netherlandish Proverbs', 'bruegel_proverbs'),
  (19, 8, 'The Tower of Babel', 'bruegel_babel');
