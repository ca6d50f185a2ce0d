#include "Juego/IA/UniformesSoldado.h"

#include <cstdio>
#include <cstring>
#include <iterator>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/TablaUniformes.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/GeneradorTokens.h"
#include "base/CompararTextos.h"

namespace {

struct FilaAnimacion {
    const char* nombre;
    AtributosAnimacion atributos;
};

constexpr uint8_t NIEVE = 1, JAPONES = 2, SS = 4, IGNIFUGO = 8;

constexpr FilaAnimacion F(const char* nombre, int32_t arma, int32_t bando, int32_t uniforme, uint8_t flags,
                          int32_t rango, const char (&texto)[5])
{
    return {nombre,
            {arma, bando, uniforme, uint8_t(flags & NIEVE ? 1 : 0), uint8_t(flags & JAPONES ? 1 : 0),
             uint8_t(flags & SS ? 1 : 0), uint8_t(flags & IGNIFUGO ? 1 : 0), rango, CodigoCuatro(texto)}};
}
// A row of the first table, of which only the text is read.
constexpr FilaAnimacion T(const char* nombre, const char (&texto)[5])
{
    return F(nombre, 0, 2, UNIFORME_SOLDADO_NINGUNO, 0, 0, texto);
}

constexpr FilaAnimacion OTROS[] = {
    T("alecabo.ani", "RCAB"),
    T("AlePistDelgado.ani", "RSOL"),
    T("AlePistGordo2.ani", "RSOL"),
    T("AlePistGordo3.ani", "RSOL"),
    T("AlePistGordo1.ani", "RSOL"),
    T("AleFus.ani", "RSOL"),
    T("AleIceP.ani", "RCAB"),
    T("aleofi.ani", "ROFI"),
    T("japomoch.ani", "RSOL"),
    T("japo.ani", "RSOL"),
    T("OfiJapo.ani", "ROFI"),
    T("ali3.ani", "CCHU"),
    T("ali1.ani", "CCHU"),
    T("ali2.ani", "CCHU"),
    T("Telk.ani", "TELK"),
    T("Misionero.ani", "RSOL"),
    T("Torturador.ani", "RSOL"),
    T("AleMecanico.ani", "RSOL"),
    T("AleJaimito.ani", "RSOL"),
    T("AleMarinero.ani", "RSOL"),
    T("AleAlmirante.ani", "ROFI"),
    T("JapoPiloto.ani", "RSOL"),
    T("JapoMarinero.ani", "RSOL"),
    T("JapoInfMar.ani", "RSOL"),
    T("AleCaboNoche.ani", "RCAB"),
    T("JapoAlmirante.ani", "ROFI"),
    T("MecanicoJapo.ani", "RSOL"),
    T("AlePistLinternero.ani", "RSOL"),
    T("AlePistFranco.ani", "RSOL"),
    T("AleMetSanitario.ani", "RSOL"),
    T("AlePisSanitario.ani", "RSOL"),
    T("AleFusSanitario.ani", "RSOL"),
    T("OficialSS.ani", "ROFI"),
    T("PatrulleroSS.ani", "RSOL"),
    T("Gurka.ani", "GRKA"),
    T("JapoTorturador.ani", "JATO"),
    T("Lama.ani", "LAMA"),
    T("ofihielo.ani", "ROFI"),
    T("JapoGranadero.ani", "RGRA"),
    T("MandatarioJapo.ani", "MATI"),
    T("CoronelCachas.ani", "ROFI"),
    T("Coronel.ani", "ROFI"),
    T("CoronelDelgado.ani", "ROFI"),
    T("CurritoJapo.ani", "RSOL"),
    T("Sacerdote.ani", "MISI"),
    T("LamaDelgado.ani", "CIVI"),
    T("MecanicoAzul.ani", "CCHU"),
};
static_assert(std::size(OTROS) == 47);

constexpr FilaAnimacion SOLDADOS[] = {
    F("alecabo.ani", 2, 1, 3, 0, 2, "RCAB"),
    F("torturador.ani", 2, 1, 3, 0, 2, "RCAB"),
    F("AleFusDelgado.ani", 7, 1, 0, 0, 1, "RSOL"),
    F("AlePistDelgado.ani", 2, 1, 0, 0, 1, "RSOL"),
    F("AleFusGordo2.ani", 7, 1, 1, 0, 1, "RSOL"),
    F("AlePistGordo2.ani", 2, 1, 1, 0, 1, "RSOL"),
    F("AleFusGordo3.ani", 7, 1, 0, 0, 1, "RSOL"),
    F("AlePistGordo3.ani", 2, 1, 0, 0, 1, "RSOL"),
    F("AleFusGordo1.ani", 7, 1, 1, 0, 1, "RSOL"),
    F("AlePistGordo1.ani", 2, 1, 1, 0, 1, "RSOL"),
    F("alemet.ani", 1, 1, 0, 0, 1, "RSOL"),
    F("AleFus.ani", 7, 1, 1, 0, 1, "RSOL"),
    F("AlePistDelgado.ani", 7, 1, 1, 0, 1, "RSOL"),
    F("AleFrancot.ani", 8, 1, 2, 0, 1, "RFRA"),
    F("FrancotHielo.ani", 8, 1, 27, NIEVE, 1, "RFRA"),
    F("AlePistFranco.ani", 2, 1, 2, 0, 1, "RSOL"),
    F("AleIceF.ani", 7, 1, 26, NIEVE, 1, "RSOL"),
    F("AleIceP.ani", 2, 1, 28, NIEVE, 2, "RCAB"),
    F("AleIceZ.ani", 1, 1, 25, NIEVE, 1, "RSOL"),
    F("aleofi.ani", 2, 1, 4, 0, 3, "ROFI"),
    F("JapoMochfus.ani", 7, 1, 9, JAPONES, 1, "RSOL"),
    F("japomoch.ani", 2, 1, 9, JAPONES, 1, "RSOL"),
    F("japofus.ani", 7, 1, 9, JAPONES, 1, "RSOL"),
    F("japo.ani", 2, 1, 9, JAPONES, 1, "RSOL"),
    F("OfiJapo.ani", 2, 1, 8, JAPONES, 3, "ROFI"),
    F("Torturador.ani", 2, 1, 37, 0, 1, "RSOL"),
    F("AleMecanico.ani", 0, 1, 30, 0, 1, "RSOL"),
    F("AleJaimito.ani", 0, 1, 30, 0, 1, "RSOL"),
    F("AleMarinero.ani", 0, 1, 33, 0, 1, "RSOL"),
    F("AleAlmirante.ani", 2, 1, 35, 0, 3, "ROFI"),
    F("JapoPiloto.ani", 2, 1, 13, JAPONES, 1, "RSOL"),
    F("JapoMarinero.ani", 2, 1, 11, JAPONES, 1, "RSOL"),
    F("JapoInfMar.ani", 2, 1, 10, JAPONES, 1, "RSOL"),
    F("AleCaboNoche.ani", 2, 1, 3, 0, 2, "RCAB"),
    F("JapoAlmirante.ani", 2, 1, 19, JAPONES, 3, "ROFI"),
    F("AlePistLinternero.ani", 2, 1, 0, 0, 1, "RSOL"),
    F("JapoBuzo.ani", 11, 1, 37, JAPONES, 0, "RSOL"),
    F("JapoCanionero.ani", 2, 1, 15, JAPONES, 1, "RSOL"),
    F("JapoVigia.ani", 2, 1, 14, JAPONES, 1, "RSOL"),
    F("CarceleroKwai.ani", 2, 1, 16, JAPONES, 1, "RSOL"),
    F("CarceleroAle.ani", 2, 1, 1, 0, 1, "RSOL"),
    F("JapoIgnifugo.ani", 0, 1, 17, JAPONES | IGNIFUGO, 1, "RSOL"),
    F("JapoCasco.ani", 2, 1, 20, JAPONES, 1, "RSOL"),
    F("AleGra.ani", 2, 1, 24, 0, 1, "RSOL"),
    F("AliAleGra.ani", 2, 1, 0, 0, 1, "RGRA"),
    F("AleMetSanitario.ani", 1, 1, 32, 0, 1, "RSOL"),
    F("AlePisSanitario.ani", 2, 1, 32, 0, 1, "RSOL"),
    F("AleFusSanitario.ani", 7, 1, 32, 0, 1, "RSOL"),
    F("Desnudo.ani", 0, 1, 37, 0, 0, "RSOL"),
    F("DesnudoJapo.ani", 0, 1, 37, JAPONES, 0, "RSOL"),
    F("EnBolas.ani", 0, 1, 37, 0, 0, "RSOL"),
    F("EnBolasJapo.ani", 0, 1, 37, JAPONES, 0, "RSOL"),
    F("OficialSS.ani", 2, 1, 23, SS, 3, "ROFI"),
    F("PatrulleroSS.ani", 1, 1, 22, SS, 1, "RSOL"),
    F("CarceleroJapo.ani", 0, 1, 15, JAPONES, 1, "RSOL"),
    F("MecanicoJapo.ani", 0, 1, 12, JAPONES, 1, "RSOL"),
    F("JapoFranco.ani", 8, 1, 21, JAPONES, 1, "RSOL"),
    F("JapoTorturador.ani", 2, 1, 37, JAPONES, 0, "JATO"),
    F("ofihielo.ani", 2, 1, 29, NIEVE, 3, "ROFI"),
    F("JapoGranadero.ani", 2, 1, 9, JAPONES, 1, "RGRA"),
    F("MandatarioJapo.ani", 2, 1, 37, JAPONES, 3, "MATI"),
    F("CoronelCachas.ani", 2, 1, 31, 0, 3, "ROFI"),
    F("Coronel.ani", 2, 1, 31, 0, 3, "ROFI"),
    F("CoronelDelgado.ani", 2, 1, 31, 0, 3, "ROFI"),
    F("CurritoJapo.ani", 0, 1, 18, JAPONES, 1, "RSOL"),
    F("Oficinista.ani", 0, 1, 36, 0, 1, "RSOL"),
};
static_assert(std::size(SOLDADOS) == 66);

constexpr FilaAnimacion ALIADOS[] = {
    F("AliFus3.ani", 9, 0, 1, 0, 1, "CCHU"),
    F("ali3.ani", 6, 0, 0, 0, 1, "CCHU"),
    F("AliFus1.ani", 9, 0, 1, 0, 1, "CCHU"),
    F("AliBazokero.ani", 10, 0, 0, 0, 1, "CCHB"),
    F("ali1.ani", 6, 0, 0, 0, 1, "CCHU"),
    F("AliFus2.ani", 9, 0, 1, 0, 1, "CCHU"),
    F("ali2.ani", 6, 0, 0, 0, 1, "CCHU"),
    F("Telk.ani", 6, 0, 37, 0, 0, "TELK"),
    F("Mirelda_Chungo.ani", 8, 0, 37, 0, 0, "CCHU"),
    F("Misionero.ani", 6, 0, 37, 0, 0, "CCHU"),
    F("AmSub1.ani", 0, 0, 37, 0, 0, "CMAR"),
    F("AmSub2.ani", 0, 0, 37, 0, 0, "CMAR"),
    F("AmSub3.ani", 0, 0, 37, 0, 0, "CMAR"),
    F("AmSubOfi.ani", 0, 0, 37, 0, 0, "CMAO"),
    F("AmSubCap.ani", 0, 0, 37, 0, 0, "CMAC"),
    F("PresoPelbrec.ani", 0, 0, 37, 0, 0, "PLBC"),
    F("PresoRaso.ani", 0, 0, 37, 0, 0, "PDIS"),
    F("PresoHerido1.ani", 0, 0, 37, 0, 0, "PDIS"),
    F("PresoHerido2.ani", 0, 0, 37, 0, 0, "PDIS"),
    F("PresoDescamisado.ani", 0, 0, 37, 0, 0, "PDIS"),
    F("AliGra.ani", 14, 0, 0, 0, 1, "CCHU"),
    F("PilotoAli.ani", 6, 0, 37, 0, 0, "CPIL"),
    F("Gurka.ani", 6, 0, 37, JAPONES, 0, "GRKA"),
    F("GurkaBolsa.ani", 6, 0, 37, JAPONES, 0, "GRKA"),
    F("GurkaGorro.ani", 6, 0, 37, JAPONES, 0, "GRKA"),
    F("GurkaGorroBolsa.ani", 6, 0, 37, JAPONES, 0, "GRKA"),
    F("GurkaHerido.ani", 6, 0, 37, JAPONES, 0, "GRKA"),
    F("GurkaF.ani", 9, 0, 37, JAPONES, 0, "GRKA"),
    F("GurkaBolsaF.ani", 9, 0, 37, JAPONES, 0, "GRKA"),
    F("GurkaGorroF.ani", 9, 0, 37, JAPONES, 0, "GRKA"),
    F("GurkaGorroBolsaF.ani", 9, 0, 37, JAPONES, 0, "GRKA"),
    F("GurkaHeridoF.ani", 9, 0, 37, JAPONES, 0, "GRKA"),
    F("GurkaSinMangasF.ani", 9, 0, 37, JAPONES, 0, "GRKA"),
    F("Lama.ani", 0, 0, 37, JAPONES, 0, "LAMA"),
    F("JapoDelantal.ani", 0, 0, 37, JAPONES, 0, "COAL"),
    F("PresoAme.ani", 0, 0, 37, 0, 0, "PRAL"),
    F("PresoIngles.ani", 0, 0, 37, 0, 0, "PRAL"),
    F("PresoFrances.ani", 0, 0, 37, 0, 0, "PRAL"),
    F("PresoHolandes.ani", 0, 0, 37, 0, 0, "PRAL"),
    F("MecanicoAzul.ani", 0, 0, 37, 0, 0, "CCHU"),
};
static_assert(std::size(ALIADOS) == 40);

struct Tabla {
    const FilaAnimacion* filas;
    size_t numFilas;
};
constexpr Tabla TABLAS[] = {{OTROS, std::size(OTROS)}, {SOLDADOS, std::size(SOLDADOS)}, {ALIADOS, std::size(ALIADOS)}};

const FilaAnimacion* BuscaFila(int32_t tabla, const char* nombre)
{
    if (nombre == nullptr || nombre[0] == '\0' || tabla < 0 || tabla >= static_cast<int32_t>(std::size(TABLAS)))
        return nullptr;
    const Tabla& t = TABLAS[tabla];
    for (size_t i = 0; i < t.numFilas; ++i) {
        if (IgualesSinMayusculas(t.filas[i].nombre, nombre)) return &t.filas[i];
    }
    return nullptr;
}

// By character class (columns) and item kind (rows): the weapon kind and the macro.
constexpr int32_t CLASES[] = {5, 9, 17, 6, 10, 18, 38, 42, 50};
struct CeldaArma {
    int32_t tipoArma;
    const char* macro;
};
struct FilaTipoObjeto {
    int32_t tipoObjeto;
    CeldaArma celdas[std::size(CLASES)];
};
constexpr FilaTipoObjeto ARMAS[] = {
    {11,
     {{4, "PISTOLA"},
      {2, "PISTOLAALEMANA"},
      {2, "PISTOLAJAPO"},
      {6, "PISTOLA"},
      {6, "PISTOLAALEMANA"},
      {6, "PISTOLAJAPO"},
      {15, "PISTOLA"},
      {15, "PISTOLA"},
      {15, "PISTOLA"}}},
    {12,
     {{5, "RIFLE"},
      {7, "RIFLEALEMAN"},
      {7, "RIFLEJAPO"},
      {9, "RIFLE"},
      {7, "RIFLEALEMAN"},
      {7, "RIFLEJAPO"},
      {16, "RIFLE"},
      {16, "RIFLE"},
      {16, "RIFLE"}}},
    {56,
     {{1, "METRALLETAALEMANA"},
      {1, "METRALLETAALEMANA"},
      {1, "METRALLETAALEMANA"},
      {1, "METRALLETAALEMANA"},
      {1, "METRALLETAALEMANA"},
      {1, "METRALLETAALEMANA"},
      {17, "METRALLETA"},
      {17, "METRALLETA"},
      {17, "METRALLETA"}}},
    {13,
     {{8, "RIFLEFRANCOAL"},
      {8, "RIFLEFRANCOAL"},
      {8, "RIFLEFRANCOJA"},
      {8, "RIFLEFRANCOAL"},
      {8, "RIFLEFRANCOAL"},
      {8, "RIFLEFRANCOJA"},
      {18, "RIFLEFRANCOAL"},
      {18, "RIFLEFRANCOAL"},
      {18, "RIFLEFRANCOAL"}}},
    {61,
     {{12, "ARPON"},
      {11, "ARPONALEMAN"},
      {11, "ARPONALEMAN"},
      {12, "ARPON"},
      {11, "ARPONALEMAN"},
      {11, "ARPONALEMAN"},
      {19, "ARPON"},
      {19, "ARPON"},
      {19, "ARPON"}}},
    {36,
     {{10, "BAZOOKA"},
      {10, "BAZOOKA"},
      {10, "BAZOOKA"},
      {10, "BAZOOKA"},
      {10, "BAZOOKA"},
      {10, "BAZOOKA"},
      {20, "BAZOOKA"},
      {20, "BAZOOKA"},
      {20, "BAZOOKA"}}},
    {92,
     {{14, "GRANADAGRANADERO"},
      {13, "GRANADAGRANADERO"},
      {13, "GRANADAGRANADERO"},
      {14, "GRANADAGRANADERO"},
      {13, "GRANADAGRANADERO"},
      {13, "GRANADAGRANADERO"},
      {21, "GRANADAGRANADERO"},
      {21, "GRANADAGRANADERO"},
      {21, "GRANADAGRANADERO"}}},
};

// The 63 rows {class, item kind, weapon kind, macro}, class by class.
struct TablaArmas {
    FilaArmaPersonaje filas[std::size(CLASES) * std::size(ARMAS)];
    constexpr TablaArmas() : filas{}
    {
        size_t n = 0;
        for (size_t c = 0; c < std::size(CLASES); ++c) {
            for (const FilaTipoObjeto& f : ARMAS) {
                filas[n++] = {CLASES[c], f.tipoObjeto, f.celdas[c].tipoArma, f.celdas[c].macro};
            }
        }
    }
};
constexpr TablaArmas TABLA_ARMAS;
static_assert(std::size(TABLA_ARMAS.filas) == 63);

constexpr const char* NOMBRES_ANIMACION[NUM_ANIMACIONES_SOLDADO] = {
    "VA_APUNTAR_PISTOLA",
    "VL_APUNTAR_PISTOLA",
    "TORTURAR_1",
    "TORTURAR_2",
    "LLEV_POR_COMANDO",
    "LLEV_POR_COMANDO_QUIETO",
    "MUERTO_QUIETO",
    "ARR_POR_COMANDO",
    "ARR_POR_COMANDO_QUIETO",
    "SER_EMPUJADO",
    "SER_EMPUJADO_ARROD",
    "SER_EMPUJADO_TUMB",
    "CAER_ATONTADO",
    "CAER_ATONTADO_ARROD",
    "CAER_ATONTADO_TUMB",
    "ESTAR_ATONTADO",
    "DESPERTAR_DE_ATONTADO",
    "SER_ATADO",
    "ESTAR_ATADO",
    "SER_LIBERADO",
    "TAMBALEO_BORRACHO",
    "TAMBALEO_BORRACHO_TUMB",
    "TAMBALEO_BORRACHO_ARROD",
};

}  // namespace

bool CopiaAtributosAnimacion(int32_t tabla, const char* nombre, AtributosAnimacion& salida)
{
    const FilaAnimacion* fila = BuscaFila(tabla, nombre);
    if (fila == nullptr) return false;
    salida = fila->atributos;
    return true;
}

bool BuscaUniforme(const char* nombre, AtributosAnimacion& salida)
{
    salida = AtributosAnimacion{};
    return CopiaAtributosAnimacion(TABLA_SOLDADOS, nombre, salida) ||
           CopiaAtributosAnimacion(TABLA_ALIADOS, nombre, salida);
}

const char* GetNombreUniformeDeTipo(int32_t uniforme)
{
    // The suits' table names a kind 34 as well, but no soldier's uniform item is made of it.
    if (uniforme < 0 || uniforme >= UNIFORME_SOLDADO_NINGUNO || uniforme == 34) return nullptr;
    return TablaUniformes::GetNombre(uniforme);
}

bool GetNombreUniforme(char* buffer, int32_t longitud, const char* nombre)
{
    AtributosAnimacion atributos;
    if (buffer == nullptr || longitud <= 0 || !BuscaUniforme(nombre, atributos)) return false;
    const char* item = GetNombreUniformeDeTipo(atributos.uniforme);
    if (item == nullptr) return false;
    std::snprintf(buffer, static_cast<size_t>(longitud), "%s", item);
    return true;
}

int32_t GetArmaDeAnimacion(const char* nombre)
{
    AtributosAnimacion atributos;
    return BuscaUniforme(nombre, atributos) ? atributos.arma : 0;
}

uint32_t GetCodigoAnimacion(const char* nombre)
{
    for (int32_t tabla : {TABLA_OTROS_PERSONAJES, TABLA_SOLDADOS, TABLA_ALIADOS}) {
        if (const FilaAnimacion* fila = BuscaFila(tabla, nombre)) return fila->atributos.texto;
    }
    return 0;
}

bool IgualesAtributos(const AtributosAnimacion& a, const AtributosAnimacion& b)
{
    return a.arma == b.arma && a.bando == b.bando && a.uniforme == b.uniforme && a.nieve == b.nieve &&
           a.japones == b.japones && a.ss == b.ss && a.ignifugo == b.ignifugo;
}

const char* BuscaAnimacionBazooka(const AtributosAnimacion& atributos)
{
    if (atributos.arma != 10) return nullptr;
    const Tabla* tabla = atributos.bando == BANDO_ALIADO   ? &TABLAS[TABLA_ALIADOS]
                         : atributos.bando == BANDO_ALEMAN ? &TABLAS[TABLA_SOLDADOS]
                                                           : nullptr;
    if (tabla == nullptr) return nullptr;
    for (size_t i = 0; i < tabla->numFilas; ++i) {
        if (tabla->filas[i].atributos.arma == 10) return tabla->filas[i].nombre;
    }
    return nullptr;
}

int32_t GetClasePersonaje(const Bicho* bicho, uint8_t japones, uint8_t variante)
{
    if (bicho == nullptr) return CLASE_PERSONAJE_NULO;
    const int32_t bando = bicho->GetBandoActual();
    int32_t clase = bando == BANDO_ALEMAN ? (japones ? 17 : 9) : bando == BANDO_ALIADO ? 5 : CLASE_PERSONAJE_OTRO_BANDO;
    if (bicho->GetTipoCompor() == 28) ++clase;
    if (variante) clase += 0x20;
    return clase;
}

const FilaArmaPersonaje* BuscaArma(int32_t clase, int32_t tipoArma)
{
    for (const FilaArmaPersonaje& fila : TABLA_ARMAS.filas) {
        if (fila.clase == clase && fila.tipoArma == tipoArma) return &fila;
    }
    return nullptr;
}

bool GetTipoObjetoArma(const Bicho* bicho, int32_t tipoArma, int32_t& tipoObjeto, uint8_t japones, uint8_t variante)
{
    const FilaArmaPersonaje* fila = BuscaArma(GetClasePersonaje(bicho, japones, variante), tipoArma);
    if (fila == nullptr) return true;
    tipoObjeto = fila->tipoObjeto;
    return false;
}

int32_t GetTipoObjetoArmaDeAnimacion(const Bicho* bicho, const char* nombre)
{
    AtributosAnimacion atributos;
    if (bicho == nullptr || !BuscaUniforme(nombre, atributos)) return 0;
    int32_t tipoObjeto = 0;
    return GetTipoObjetoArma(bicho, atributos.arma, tipoObjeto, 0, 0) ? 0 : tipoObjeto;
}

int32_t GetTipoArmaDeObjeto(const Bicho* bicho, int32_t tipoObjeto, uint8_t japones, uint8_t variante)
{
    const int32_t clase = GetClasePersonaje(bicho, japones, variante);
    for (const FilaArmaPersonaje& fila : TABLA_ARMAS.filas) {
        if (fila.clase == clase && fila.tipoObjeto == tipoObjeto) return fila.tipoArma;
    }
    return 0;
}

bool CreaArmaInventario(Bicho* bicho, int32_t tipoArma, uint8_t japones, Bicho** salida, uint8_t variante)
{
    if (bicho == nullptr) return true;
    const FilaArmaPersonaje* fila = BuscaArma(GetClasePersonaje(bicho, japones, variante), tipoArma);
    if (fila == nullptr) return true;
    char token[TAM_NOMBRE_TOKEN];
    if (GeneraNombreMundo(token, bicho->GetNombre()) != 0) return true;
    Bicho* arma =
        CreaObjetoPersonajeMacro(fila->macro, "A_", token, bicho->GetPosicion(),
                                 GetNombreEscenarioMundo(bicho->GetEscenario()), LISTA_SELE | LISTA_VISI | LISTA_EJEC);
    if (arma == nullptr) return true;
    bicho->CogeObjeto(arma, 0, -1, -1);
    if (salida != nullptr) *salida = arma;
    return false;
}

bool CreaArmaDeAnimacion(Bicho* bicho, const char* nombre, bool& conArma)
{
    conArma = false;
    AtributosAnimacion atributos;
    if (!BuscaUniforme(nombre, atributos)) return true;
    conArma = atributos.arma != 0;
    return CreaArmaInventario(bicho, atributos.arma, atributos.japones, nullptr, 0);
}

int32_t GetAnimacionSoldado(int32_t cual)
{
    static const struct Indices {
        int32_t valores[NUM_ANIMACIONES_SOLDADO];
        Indices()
        {
            for (int32_t i = 0; i < NUM_ANIMACIONES_SOLDADO; ++i) valores[i] = GetIndiceAnimacion(NOMBRES_ANIMACION[i]);
        }
    } s_indices;
    return cual >= 0 && cual < NUM_ANIMACIONES_SOLDADO ? s_indices.valores[cual] : -1;
}

const char* GetNombreAnimacionSoldado(int32_t cual)
{
    return cual >= 0 && cual < NUM_ANIMACIONES_SOLDADO ? NOMBRES_ANIMACION[cual] : nullptr;
}
