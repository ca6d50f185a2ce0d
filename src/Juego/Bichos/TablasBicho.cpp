#include "Juego/Bichos/TablasBicho.h"

#include "base/CompararTextos.h"

namespace {

const char* const kNombresTipo[NUM_NOMBRES_TIPO_BICHO] = {
#define BRDL_TIPO_NOMBRE(nombre) "TPB_" #nombre,
    BRDL_TIPOS_BICHO(BRDL_TIPO_NOMBRE)
#undef BRDL_TIPO_NOMBRE
};

const char* const kClasesGrafico[NUM_CLASES_GRAFICO] = {
    "CSENUELO",
    "CBOMBA",
    "CBOMBAA",
    "CZODIAK",
    "CPISTOLA",
    "CPISTALE",
    "CPISTJAPO",
    "CRIFLE",
    "CRIFLEAL",
    "CRIFLEJAPO",
    "CRIFLEMP",
    "CRIFLEF",
    "CRIFLEFA",
    "CRIFLEFR",
    "CRIFLEFJ",
    "CCUCHI",
    "CUNIFORME",
    "CUSOLD",
    "CUCABO",
    "CUOFIC",
    "CUFUSI",
    "CUHSOLD",
    "CUCABOH",
    "CUHOFIC",
    "CUHFUSI",
    "CUFRAN",
    "CUMECA",
    "CUCORO",
    "CUSANI",
    "CUSOLDJAPO",
    "CUCABOJAPO",
    "CUOFIJAPO",
    "CUFUSIJAPO",
    "CUJAPOVI",
    "CUCANIO",
    "CUJCARC",
    "CUJPILO",
    "CUIGNI",
    "CUJCURR",
    "CUJMARI",
    "CUJINFAN",
    "CUJALM",
    "CUJCASCO",
    "CUJMECA",
    "CUJFRAN",
    "CUSOLDSS",
    "CUOFISS",
    "CUGRANA",
    "CUOFICIN",
    "CCARGA",
    "CCARGAB",
    "CCARGARC",
    "CCARGAZ",
    "CCARGAP",
    "CCARGAA",
    "CBOTELLA",
    "CTABACO",
    "CMALETIN",
    "CTENAZAS",
    "CSOPLETE",
    "CLANZALL",
    "CBAZOKA",
    "CGRANA",
    "CDETEC",
    "CMINA",
    "CPRISMAT",
    "CSILBATO",
    "CBUCEO",
    "CGANZUA",
    "CJERING",
    "CMOLOTOV",
    "CMETRALL",
    "CCOMIDAPERRO",
    "CCOMIDAPECES",
    "CARPON",
    "CMINACONTRACARRO",
    "CVESTIDOMIRELDA",
    "CVESTIDOMIRELDAJAPO",
    "CESCALAENROLLABLE",
    "CCEPO",
    "CPALA",
    "CCABLETRAMPA",
    "CTRAJENIEVE",
    "CAMPOLLA",
    "CLLAVE",
    "CTIRACHINAS",
    "CTRAJEPRESO",
    "CDOCSENIGMA",
    "CSANTOYSENA",
    "CACTIVADOR",
    "CLATACOMIDA",
    "CCODIGOSRADIO",
    "CMAPAI",
    "CNARCOTICOS",
    "CCAJADEBOTELLAS",
    "CESPEJO",
    "CGARFIO",
    "CBOMBAHUMO",
    "CTRAJENIEVEALIADO",
    "CTRAPO",
    "CENIGMA",
    "CUMARI",
    "CGAS",
    "CRENIGMA",
    "CUALM",
    "CUJAPO",
    "CESCALASABANAS",
    "CCHICHINABO",
    "CENCRIP",
    "CDOCSCOLDITZ",
    "CDETONADOR",
    "CMORADO",
};

// {item graphic class, companion class}, searched in this order.
struct Acompanante {
    int32_t clase;
    int32_t acompanante;
};
constexpr int32_t CARGADOR_PISTOLA = 53;  // "CCARGAP"
constexpr int32_t CARGADOR_RIFLE = 51;  // "CCARGARC"
constexpr int32_t CARGADOR_FRANCO = 49;  // "CCARGA"
constexpr int32_t CARGADOR_ARPON = 54;  // "CCARGAA"
constexpr int32_t CARGADOR_BAZOOKA = 50;  // "CCARGAB"
constexpr int32_t CARGADOR_METRALLETA = 52;  // "CCARGAZ"
constexpr int32_t TRAPO = 99;  // "CTRAPO"
const Acompanante kAcompanantes[] = {
    {4, CARGADOR_PISTOLA},
    {5, CARGADOR_PISTOLA},
    {6, CARGADOR_PISTOLA},
    {7, CARGADOR_RIFLE},
    {8, CARGADOR_RIFLE},
    {9, CARGADOR_RIFLE},
    {11, CARGADOR_FRANCO},
    {12, CARGADOR_FRANCO},
    {14, CARGADOR_FRANCO},
    {74, CARGADOR_ARPON},
    {61, CARGADOR_BAZOOKA},
    {71, CARGADOR_METRALLETA},
    {16, TRAPO},
    {17, TRAPO},
    {18, TRAPO},
    {19, TRAPO},
    {20, TRAPO},
    {21, TRAPO},
    {22, TRAPO},
    {23, TRAPO},
    {24, TRAPO},
    {25, TRAPO},
    {26, TRAPO},
    {27, TRAPO},
    {28, TRAPO},
    {29, TRAPO},
    {30, TRAPO},
    {31, TRAPO},
    {32, TRAPO},
    {104, TRAPO},
    {33, TRAPO},
    {34, TRAPO},
    {35, TRAPO},
    {36, TRAPO},
    {37, TRAPO},
    {38, TRAPO},
    {39, TRAPO},
    {40, TRAPO},
    {41, TRAPO},
    {42, TRAPO},
    {44, TRAPO},
    {45, TRAPO},
    {46, TRAPO},
    {47, TRAPO},
    {48, TRAPO},
};
static_assert(sizeof kAcompanantes / sizeof kAcompanantes[0] == 45);

struct GraficoCuadricula {
    const char* cuadricula;
    const char* casillaArma;
};
const GraficoCuadricula kCuadriculas[NUM_GRAFICOS_CUADRICULA] = {
    {"CUADRIC", nullptr},       {"CUADPERR", nullptr},      {"CUADRIC", "CUADFUSIL"},
    {"CUADRIC", "CUADPISTOLA"}, {"CUADRIC", "CUADBAZOOKA"},
};

// Every set's backpack has 4 columns and 6 rows.
const ConjuntoAnimacion kConjuntos[] = {
    {"Ali1.ani", 4, 6, 3, nullptr},
    {"Ali2.ani", 4, 6, 3, nullptr},
    {"Ali3.ani", 4, 6, 3, nullptr},
    {"AliFus1.ani", 4, 6, 2, nullptr},
    {"AliFus2.ani", 4, 6, 2, nullptr},
    {"AliFus3.ani", 4, 6, 2, nullptr},
    {"Telk.ani", 4, 6, 3, nullptr},
    {"TelkFus.ani", 4, 6, 2, nullptr},
    {"AliBazokero.ani", 4, 6, 4, nullptr},
    {"AmSub1.ani", 4, 6, 3, nullptr},
    {"AmSub2.ani", 4, 6, 3, nullptr},
    {"AmSub3.ani", 4, 6, 3, nullptr},
    {"AmSubOfi.ani", 4, 6, 3, nullptr},
    {"AmSubCap.ani", 4, 6, 3, nullptr},
    {"PresoQuintor.ani", 4, 6, 3, nullptr},
    {"PilotoAli.ani", 4, 6, 3, nullptr},
    {"Gurka.ani", 4, 6, 2, "GurkaF.ani"},
    {"GurkaBolsa.ani", 4, 6, 2, "GurkaBolsaF.ani"},
    {"GurkaGorro.ani", 4, 6, 2, "GurkaGorroF.ani"},
    {"GurkaGorroBolsa.ani", 4, 6, 2, "GurkaGorroBolsaF.ani"},
    {"GurkaHerido.ani", 4, 6, 2, "GurkaHeridoF.ani"},
    {"GurkaSinMangas.ani", 4, 6, 2, "GurkaSinMangasF.ani"},
    {"PresoAme.ani", 4, 6, 0, nullptr},
    {"PresoIngles.ani", 4, 6, 0, nullptr},
    {"PresoFrances.ani", 4, 6, 0, nullptr},
    {"PresoHolan.ani", 4, 6, 0, nullptr},
};
static_assert(sizeof kConjuntos / sizeof kConjuntos[0] == 26);

// {code, name}, searched in this order; code 7 has no name.
struct ColorLibreta {
    int32_t codigo;
    const char* nombre;
};
const ColorLibreta kColores[] = {
    {0, "INDEFINIDO"}, {1, "ALIADO"}, {3, "ALEMANINUTIL"}, {4, "ALEMANATONTADO"},
    {2, "ALEMAN"},     {5, "ANIMAL"}, {6, "OBJETO"},       {8, "DEPENDEBANDO"},
};

}  // namespace

int32_t GetCodigoPorNombre(const char* nombre)
{
    for (int32_t i = 0; i < NUM_NOMBRES_TIPO_BICHO; ++i)
        if (IgualesSinMayusculas(kNombresTipo[i], nombre)) return i;
    return CODIGO_TIPO_DESCONOCIDO;
}

const char* GetNombreClaseGrafico(int32_t indice)
{
    return indice >= 0 && indice < NUM_CLASES_GRAFICO ? kClasesGrafico[indice] : nullptr;
}

int32_t GetIndiceClaseGrafico(const char* nombre)
{
    for (int32_t i = 0; i < NUM_CLASES_GRAFICO; ++i)
        if (IgualesSinMayusculas(kClasesGrafico[i], nombre)) return i;
    return CLASE_GRAFICO_NINGUNA;
}

int32_t GetClaseGraficoPorCodigo(int32_t clase)
{
    for (const Acompanante& a : kAcompanantes)
        if (a.clase == clase) return a.acompanante;
    return CLASE_GRAFICO_NINGUNA;
}

const char* GetNombreGraficoCuadricula(int32_t indice)
{
    return indice >= 0 && indice < NUM_GRAFICOS_CUADRICULA ? kCuadriculas[indice].cuadricula : nullptr;
}

const char* GetGraficoCasillaArma(int32_t indice)
{
    return indice >= 0 && indice < NUM_GRAFICOS_CUADRICULA ? kCuadriculas[indice].casillaArma : nullptr;
}

int32_t GetIndiceGraficoCuadricula(const char* nombre)
{
    for (int32_t i = 0; i < NUM_GRAFICOS_CUADRICULA; ++i)
        if (IgualesSinMayusculas(kCuadriculas[i].cuadricula, nombre)) return i;
    return GRAFICO_CUADRICULA_NINGUNO;
}

const ConjuntoAnimacion* BuscaConjuntoAnimacion(const char* nombre)
{
    for (const ConjuntoAnimacion& c : kConjuntos)
        if (IgualesSinMayusculas(c.nombre, nombre)) return &c;
    return nullptr;
}

const char* GetAnimacionPorNombre(const char* nombre)
{
    const ConjuntoAnimacion* c = BuscaConjuntoAnimacion(nombre);
    return c != nullptr ? c->alternativo : nullptr;
}

int32_t GetColorLibretaPorNombre(const char* nombre)
{
    for (const ColorLibreta& c : kColores)
        if (IgualesSinMayusculas(c.nombre, nombre)) return c.codigo;
    return -1;
}
