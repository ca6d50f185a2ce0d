# The libraries of src/ in the order of their dependencies, lowest first: each may include and link
# only those before it. Held here alone; the layering check of the test command and the library
# helper read it. frontend, net and tools take their places between Juego and Main once they exist.
set(BRDL_CAPAS platform base data EngineGrafico utils sound Juego frontend net tools Main)

# The folders of the game library (src/Juego) in the same sense, lowest first: a file of a folder
# may include the headers of its own folder and of those before it. docs/ARQUITECTURA.md says what
# each holds and where a new part goes. The includes that still go up are listed, one per line, in
# cmake/SubidasJuego.txt beside this file; the layering check refuses any other and any listed one
# that is gone, so that list only shrinks.
set(BRDL_CAPAS_JUEGO
    Comun
    Registros
    Geometria
    Escenarios
    Navegacion
    Mapa
    Animadores
    Bichos
    Motores
    Armas
    Percepcion
    Sonido
    Script
    Intendencia
    Mundo
    Vistas
    Ordenes
    Personajes
    IA
    Interfaz
    Mision)
