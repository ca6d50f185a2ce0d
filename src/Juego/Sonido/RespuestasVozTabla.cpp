#include "Juego/Sonido/RespuestasVozTabla.h"

#include "base/CompararTextos.h"

namespace {

struct FilaVoz {
    const char* animacion;
    int32_t voz;
    const char* nombre;
};

// Rows that share a voice set stand together, the sets in ascending order, so that loading by row
// reads each set once, under its first row's name.
const FilaVoz TablaVocesPersonaje[NUM_ENTRADAS_VOZ] = {
    {"commando.ani", 0, "COMANDO"},
    {"francot.ani", 1, "FRANCOTIRADOR"},
    {"lanchero.ani", 2, "LANCHERO"},
    {"artific.ani", 3, "ARTIFICIERO"},
    {"conduc.ani", 4, "CONDUCTOR"},
    {"espia.ani", 5, "ESPIA"},
    {"mirelda.ani", 6, "MIRELDA"},
    {"ratero.ani", 7, "RATERO"},
    {"ali1.ani", 8, "CHUSMA"},
    {"ali2.ani", 8, "CHUSMA"},
    {"ali3.ani", 8, "CHUSMA"},
    {"alifus1.ani", 8, "CHUSMA"},
    {"alifus2.ani", 8, "CHUSMA"},
    {"alifus3.ani", 8, "CHUSMA"},
    {"alibazokero.ani", 8, "CHUSMA"},
    {"telk.ani", 9, "HOLVE"},
    {"telkfus.ani", 9, "HOLVE"},
    {"gurka.ani", 10, "GHURKA"},
    {"gurkabolsa.ani", 10, "GHURKA"},
    {"gurkagorro.ani", 10, "GHURKA"},
    {"gurkagorrobolsa.ani", 10, "GHURKA"},
    {"gurkaherido.ani", 10, "GHURKA"},
    {"gurkasinmangas.ani", 10, "GHURKA"},
    {"lama.ani", 11, "LAMA"},
    {"amsubcap.ani", 12, "CAPITAN_SUBMARINO"},
    {"presopelbrec.ani", 13, "CORONEL_KWAI"},
    {"tarbek.ani", 14, "NAUFRAGO"},
    {"pilotoali.ani", 15, "PILOTO_HIDROAVION"},
    {"amsub1.ani", 16, "TRIPULANTE_SUBMARINO"},
    {"amsub2.ani", 16, "TRIPULANTE_SUBMARINO"},
    {"amsub3.ani", 16, "TRIPULANTE_SUBMARINO"},
    {"amsubofi.ani", 16, "TRIPULANTE_SUBMARINO"},
};

struct ParVoz {
    int32_t identidad;
    int32_t voz;
};

// The pilot (identity 10) speaks with the castaway's set.
const ParVoz VocesIdentidad[NUM_IDENTIDADES_VOZ] = {{1, 0}, {2, 1}, {6, 2}, {4, 3},  {3, 4},
                                                    {5, 5}, {7, 6}, {8, 7}, {10, 14}};

}  // namespace

int32_t GetVozPorAnimacion(const char* animacion)
{
    if (animacion == nullptr) return -1;
    for (const FilaVoz& f : TablaVocesPersonaje)
        if (IgualesSinMayusculas(f.animacion, animacion)) return f.voz;
    return -1;
}

int32_t GetVozPorIdentidad(int32_t identidad)
{
    int32_t voz = -1;
    for (const ParVoz& p : VocesIdentidad)
        if (p.identidad == identidad) voz = p.voz;
    return voz;
}

const char* GetNombreVoz(int32_t fila) { return TablaVocesPersonaje[fila].nombre; }

int32_t GetVozEntrada(int32_t fila) { return TablaVocesPersonaje[fila].voz; }

int32_t GetNumEntradasVoz() { return NUM_ENTRADAS_VOZ; }
