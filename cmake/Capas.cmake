# The libraries of src/ in the order of their dependencies, lowest first: each may include and link
# only those before it. Held here alone; the layering check of the test command and the library
# helper read it. frontend, net and tools take their places between Juego and Main once they exist.
set(BRDL_CAPAS platform base data EngineGrafico utils sound Juego frontend net tools Main)
