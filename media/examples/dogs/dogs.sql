# Sample data of the dogs example project: dog breeds with their kennel club
# groups, and the list of groups that the project's drop-down box offers.
#
# Safe to run again: the tables are created only when missing and rows that
# are there already are kept as they are.
#
# Every statement ends with ";" at the end of its last line, no ";" stands
# anywhere else, continuation lines start with blanks and comments start
# with "#", so a reader that splits the script line by line gets the same
# statements as the mysql client.
# The client sets the character set; the ODBC drivers, which refuse SET NAMES,
# already talk utf8mb4 and leave this to the server.
/*!40101 SET NAMES utf8mb4 */;

CREATE TABLE IF NOT EXISTS kcgroup (
  kcgroup VARCHAR(40) NOT NULL PRIMARY KEY
) DEFAULT CHARSET=utf8mb4;

INSERT IGNORE INTO kcgroup (kcgroup) VALUES
  ('Gundog'),
  ('Hound'),
  ('Pastoral'),
  ('Terrier'),
  ('Toy'),
  ('Utility'),
  ('Working');

CREATE TABLE IF NOT EXISTS dogs (
  ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  breed VARCHAR(60) NOT NULL,
  height VARCHAR(40),
  color VARCHAR(80),
  kcgroup VARCHAR(40),
  description TEXT,
  picture VARCHAR(100)
) DEFAULT CHARSET=utf8mb4;

INSERT IGNORE INTO dogs (ID, breed, height, color, kcgroup, description, picture) VALUES
  (1, 'Beagle', '33 - 40 cm', 'Tricolour, or lemon and white', 'Hound',
   'A cheerful pack hound with a famous nose, happiest on a long walk with friends.', 'beagle.jpg'),
  (2, 'Border Collie', '46 - 53 cm', 'Black and white, red and white, merle', 'Pastoral',
   'A tireless sheepdog that needs work for its mind as much as for its legs.', 'border_collie.jpg'),
  (3, 'Labrador Retriever', '55 - 57 cm', 'Yellow, black or liver', 'Gundog',
   'A kind, steady retriever that loves water, food and people, in no fixed order.', 'labrador.jpg'),
  (4, 'Jack Russell Terrier', '25 - 30 cm', 'White with tan or black markings', 'Terrier',
   'Small, bold and quick: a hunter of rats with far more energy than its size suggests.', 'jack_russell.jpg'),
  (5, 'Cavalier King Charles Spaniel', '30 - 33 cm', 'Blenheim, ruby, black & tan, tricolour', 'Toy',
   'A gentle lap dog with long ears, as pleased with a sofa as with a country walk.', 'cavalier.jpg'),
  (6, 'Dalmatian', '56 - 61 cm', 'White with black or liver spots', 'Utility',
   'Once ran beside horse-drawn coaches, which is why it is called the "coach dog".', 'dalmatian.jpg'),
  (7, 'Bernese Mountain Dog', '58 - 70 cm', 'Black, rust & white', 'Working',
   'A calm Swiss farm dog that used to pull carts of milk and cheese to market.', 'bernese.jpg'),
  (8, 'Whippet', '44 - 51 cm', 'Any colour', 'Hound',
   'A sight hound built for sprinting that spends most of the day asleep under a blanket.', 'whippet.jpg'),
  (9, 'English Springer Spaniel', '48 - 51 cm', 'Liver & white, black & white', 'Gundog',
   'Flushes ("springs") game for the hunter and never seems to get tired.', 'springer.jpg'),
  (10, 'West Highland White Terrier', '25 - 28 cm', 'White', 'Terrier',
   'A sturdy little terrier from Scotland with a bright white coat and a lot of self-esteem.', 'westie.jpg'),
  (11, 'Pug', '25 - 33 cm', 'Fawn or black', 'Toy',
   'A square, wrinkled companion dog from China that snores and does not mind it.', 'pug.jpg'),
  (12, 'Bouvier des Flandres', '59 - 68 cm', 'Fawn to black, brindle', 'Working',
   'A rough-coated cattle dog of the Flemish farms, strong and level-headed.', 'bouvier.jpg'),
  (13, 'Schipperke', '22 - 33 cm', 'Black', 'Utility',
   'The little Belgian barge dog that kept watch on canal boats.', 'schipperke.jpg'),
  (14, 'Pembroke Welsh Corgi', '25 - 30 cm', 'Red, sable, fawn, black & tan', 'Pastoral',
   'A short-legged cattle dog that herds by nipping at heels, low enough to miss the kicks.', 'corgi.jpg'),
  (15, 'Estrela Mountain Dog (Cão da Serra da Estrela)', '62 - 72 cm', 'Fawn, wolf grey, brindle', 'Pastoral',
   'A large flock guardian from the mountains of Portugal, loyal and wary of strangers.', 'estrela.jpg'),
  (16, 'Petit Basset Griffon Vendéen', '34 - 38 cm', 'White with orange, black or tricolour markings', 'Hound',
   'A rough-coated French scent hound, merry, noisy and very fond of its own ideas.', 'pbgv.jpg'),
  (17, 'Shih Tzu', '< 27 cm', 'Any colour', 'Utility',
   'A long-coated house dog bred in the palaces of China, friendly to everyone it meets.', 'shih_tzu.jpg'),
  (18, 'Löwchen', '25 - 33 cm', 'Any colour', 'Toy',
   'The "little lion dog", traditionally clipped to look like a tiny lion.', 'lowchen.jpg'),
  (19, 'Newfoundland', '66 - 71 cm', 'Black, brown, or white & black', 'Working',
   'A giant water dog with webbed feet, known for pulling swimmers back to the shore.', 'newfoundland.jpg'),
  (20, 'Irish Red Setter', '58 - 67 cm', 'Rich chestnut', 'Gundog',
   'An elegant, fast bird dog with a silky red coat and a puppy''s heart for life.', 'irish_setter.jpg');
