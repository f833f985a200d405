"""The data builder: from a unit's facts and the real seats to its loader's table."""
