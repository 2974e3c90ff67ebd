<%
' ADO's data types (DataTypeEnum) that the pages and the site's files
' compare a field's Type with, each named once. The connection include
' includes this file first, before any page code runs.
Const keloAdSmallInt = [kelo:keloAdSmallInt]
Const keloAdInteger = [kelo:keloAdInteger]
Const keloAdSingle = [kelo:keloAdSingle]
Const keloAdDouble = [kelo:keloAdDouble]
Const keloAdDecimal = [kelo:keloAdDecimal]
Const keloAdTinyInt = [kelo:keloAdTinyInt]
Const keloAdUnsignedTinyInt = [kelo:keloAdUnsignedTinyInt]
Const keloAdUnsignedSmallInt = [kelo:keloAdUnsignedSmallInt]
Const keloAdUnsignedInt = [kelo:keloAdUnsignedInt]
Const keloAdBigInt = [kelo:keloAdBigInt]
Const keloAdUnsignedBigInt = [kelo:keloAdUnsignedBigInt]
Const keloAdChar = [kelo:keloAdChar]
Const keloAdWChar = [kelo:keloAdWChar]
Const keloAdNumeric = [kelo:keloAdNumeric]
Const keloAdVarChar = [kelo:keloAdVarChar]
Const keloAdLongVarChar = [kelo:keloAdLongVarChar]
Const keloAdVarWChar = [kelo:keloAdVarWChar]
Const keloAdLongVarWChar = [kelo:keloAdLongVarWChar]
%>
