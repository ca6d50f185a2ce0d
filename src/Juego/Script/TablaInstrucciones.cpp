#include "Juego/Script/TablaInstrucciones.h"

#include <strings.h>

#include <utility>
#include <vector>

namespace {

// The rows are stored with the member commands first; `Ordena` puts each at its id before the
// first script is read.
DescriptorInstruccion s_filas[NUM_INSTRUCCIONES_SCRIPT] = {
    {35, "ESPERAR_TIEMPO", 3, false, false, true, false, {2, 1, {TDS_NUMERO, TDS_CADENA}, "( * )", {}}},
    {36, "ESPERAR_INFINITO", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {37,
     "IRAPOS",
     3,
     false,
     false,
     true,
     false,
     {4,
      3,
      {TDS_POSXYZESC, TDS_ESTADOLOGICO, TDS_BOOL, TDS_BOOL},
      "( NORMAL ANDANDO FALSE )",
      {{}, {}, {"CORRIENDO", "ANDANDO"}, {"SLOW", nullptr}}}},
    {38,
     "IRAPOSP",
     3,
     false,
     false,
     true,
     false,
     {4,
      3,
      {TDS_POSPREDEF, TDS_ESTADOLOGICO, TDS_BOOL, TDS_BOOL},
      "( NORMAL ANDANDO FALSE )",
      {{}, {}, {"CORRIENDO", "ANDANDO"}, {"SLOW", nullptr}}}},
    {39, "ENGANCHA_POSICION", 3, false, false, false, false, {1, 0, {TDS_POSPREDEF}, nullptr, {}}},
    {40, "DISPARA_POS", 3, false, false, true, false, {1, 0, {TDS_POSXYZESC}, nullptr, {}}},
    {41, "SET_ANGULO", 3, false, false, true, false, {2, 1, {TDS_ANGULO, TDS_BICHO}, "( - )", {}}},
    {42, "PARAPETARSE_ABAJO", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {43, "SET_ESTADO_LOGICO", 3, false, false, true, false, {1, 0, {TDS_ESTADOLOGICO}, nullptr, {}}},
    {44, "SET_INSTANTANEO_ESTADO_LOGICO", 3, false, false, true, false, {1, 0, {TDS_ESTADOLOGICO}, nullptr, {}}},
    {45, "USA_RUTA", 3, false, false, true, false, {1, 0, {TDS_CADENA}, nullptr, {}}},
    {46, "SE_FANTASMA", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {47, "NOSEAS_FANTASMA", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {48, "ASOMA_POR_TRANSFER", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {49, "DEJA_DE_ASOMARTE", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {50, "SET_EL_VENTANA_LATERAL", 3, false, false, true, false, {1, 0, {TDS_BICHO}, nullptr, {}}},
    {51, "SET_EL_VENTANA_ABAJO", 3, false, false, true, false, {1, 0, {TDS_BICHO}, nullptr, {}}},
    {52, "PARAPETARSE_LATERAL", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {53,
     "PON_ANIMSECUENCIA",
     3,
     false,
     false,
     true,
     false,
     {2, 1, {TDS_CADENA, TDS_BOOL}, "( FALSE )", {{}, {"MANTENER", nullptr}}}},
    {54, "DISPARA_MATA", 3, false, false, true, false, {1, 0, {TDS_MIEMBRO}, nullptr, {}}},
    {55, "SEGUIR_MAPA_INVASION", 3, false, false, false, false, {2, 0, {TDS_CADENA, TDS_CADENA}, nullptr, {}}},
    {56, "VIGILA_ZONAPOSACT", 3, false, false, true, false, {1, 1, {TDS_NUMERO}, "( -1 )", {}}},
    {57, "TELEPORT", 3, false, false, true, false, {1, 0, {TDS_POSXYZESC}, nullptr, {}}},
    {58, "SET_INVISIBLE", 3, false, false, true, false, {1, 1, {TDS_BOOL}, "( TRUE )", {}}},
    {59, "PONTE_A_ESCANEAR", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {60, "DEJA_DE_ESCANEAR", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {61, "ESCANEA_POR_DEFECTO", 3, false, false, true, false, {1, 1, {TDS_BOOL}, "( TRUE )", {}}},
    {62, "PONTE_EN_MODO_ESPECIAL", 3, false, false, true, false, {2, 1, {TDS_CADENA, TDS_NUMERO}, "( 0 )", {}}},
    {63, "SET_PERCEPCION_INVASION", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {64, "CORTA_ALAMBRADA", 3, false, false, true, false, {1, 0, {TDS_BICHO}, nullptr, {}}},
    {65, "SET_MODO_HUIDA", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {66, "ENGANCHA_POSTE", 3, false, false, true, false, {1, 0, {TDS_CADENA}, nullptr, {}}},
    {67, "BAJA_DE_POSTE", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {68, "SUBE_POSTE", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {69, "PONTE_EN_HABITACULO", 3, false, false, true, false, {2, 0, {TDS_BICHO, TDS_NUMERO}, nullptr, {}}},
    {70, "TESTEA_SI_CAJABOTELLAS_ESTA_NARCOTIZADA", 3, false, false, true, false, {1, 0, {TDS_BICHO}, nullptr, {}}},
    {71, "ENTRA_EN_HABITACULO", 3, false, false, true, false, {1, 0, {TDS_BICHO}, nullptr, {}}},
    {72, "SAL_DEL_HABITACULO", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {73, "BEBE_LOGICO", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {74,
     "PON_ANIM_COSTUMBRISTA",
     3,
     false,
     false,
     true,
     false,
     {9,
      7,
      {TDS_NUMERO, TDS_CADENA, TDS_NUMERO, TDS_NUMERO, TDS_CADENA, TDS_NUMERO, TDS_NUMERO, TDS_CADENA, TDS_CADENA},
      "( 1 1 * 1 1 * * )",
      {}}},
    {75, "EMERGER", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {76, "PON_VARIACION_ANDAR", 3, false, false, true, false, {1, 0, {TDS_CADENA}, nullptr, {}}},
    {77, "QUITA_VARIACION_ANDAR", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {78, "SET_CONTROLABLE", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {79, "SET_NO_CONTROLABLE", 3, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {0, "GOTO", 1, false, false, false, false, {1, 0, {TDS_ETIQUETA}, nullptr, {}}},
    {1, ":", 0, false, false, false, false, {1, 0, {TDS_ETIQUETA}, nullptr, {}}},
    {2,
     "//",
     0,
     false,
     false,
     false,
     false,
     {5, 5, {TDS_CADENA, TDS_CADENA, TDS_CADENA, TDS_CADENA, TDS_CADENA}, "( _ _ _ _ _ )", {}}},
    {3, "IF", 1, true, false, false, true, {0, 0, {}, nullptr, {}}},
    {4, "ELSE", 1, false, false, false, true, {1, 1, {TDS_ETIQUETA}, "( _ETIQUETA_NULA_ )", {}}},
    {5, "ENDIF", 0, false, false, false, true, {0, 0, {}, nullptr, {}}},
    {6,
     "FOR",
     1,
     false,
     true,
     false,
     true,
     {5, 1, {TDS_NUMERO, TDS_NUMERO, TDS_CADENA, TDS_NUMERO, TDS_ETIQUETA}, "( _ETIQUETA_NULA_ )", {}}},
    {7, "NEXT", 1, false, false, false, true, {1, 1, {TDS_ETIQUETA}, "( _ETIQUETA_NULA_ )", {}}},
    {8, "WHILE_DO", 1, true, false, false, true, {0, 0, {}, nullptr, {}}},
    {9, "END_WHILE_DO", 1, false, false, false, true, {1, 1, {TDS_ETIQUETA}, "( _ETIQUETA_NULA_ )", {}}},
    {10, "DO", 0, false, false, false, true, {0, 0, {}, nullptr, {}}},
    {11, "WHILE", 1, true, false, false, true, {0, 0, {}, nullptr, {}}},
    {12, "FIN", 1, false, false, false, false, {0, 0, {}, nullptr, {}}},
    {13, "SETVAR", 2, true, true, false, false, {0, 0, {}, nullptr, {}}},
    {14, "ADDVAR", 2, true, true, false, false, {0, 0, {}, nullptr, {}}},
    {15, "GLOGVAR", 2, true, true, false, false, {0, 0, {}, nullptr, {}}},
    {16, "GLOG", 2, false, false, false, false, {1, 0, {TDS_CADENA}, nullptr, {}}},
    {17, "ACTIVA_FLAGS", 2, false, false, false, false, {1, 0, {TDS_FLAGSREACT}, nullptr, {}}},
    {18, "DESACTIVA_FLAGS", 2, false, false, false, false, {1, 0, {TDS_FLAGSREACT}, nullptr, {}}},
    {19, "BREAKPOINT", 2, false, false, false, false, {0, 0, {}, nullptr, {}}},
    {20,
     "LANZAR_SCRIPT",
     2,
     false,
     false,
     false,
     false,
     {4, 1, {TDS_NUMERO, TDS_NUMERO, TDS_MIEMBRO, TDS_BOOL}, "( FALSE )", {{}, {}, {}, {"MANTENER_ANT", nullptr}}}},
    {21,
     "LANZAR_SCRIPT_NOMBRE",
     2,
     false,
     false,
     false,
     false,
     {4, 1, {TDS_CADENA, TDS_CADENA, TDS_MIEMBRO, TDS_BOOL}, "( FALSE )", {{}, {}, {}, {"MANTENER_ANT", nullptr}}}},
    {22, "SET_ETIQ_RECONTINUAR", 2, false, false, false, false, {1, 0, {TDS_ETIQUETA}, nullptr, {}}},
    {23, "SET_POS_RECONTINUAR", 2, false, false, false, false, {1, 0, {TDS_POSPREDEF}, nullptr, {}}},
    {24, "QUITA_POS_RECONTINUAR", 2, false, false, false, false, {0, 0, {}, nullptr, {}}},
    {25, "ACTUALIZAR_POS_RECONTINUAR", 2, false, false, false, false, {1, 0, {TDS_BOOL}, nullptr, {}}},
    {26,
     "NOTIFICA_APLICACION",
     2,
     false,
     false,
     true,
     false,
     {2, 1, {TDS_CADENA, TDS_BOOL}, "( FALSE )", {{}, {"CON_GLOG", nullptr}}}},
    {27, "LANZA_EVENTO", 2, false, false, true, false, {1, 0, {TDS_CADENA}, nullptr, {}}},
    {28, "LANZA_WAV_STREAM", 2, false, false, true, false, {3, 1, {TDS_CADENA, TDS_CADENA, TDS_CADENA}, "( - )", {}}},
    {29, "LANZA_WAV", 2, false, false, true, false, {1, 0, {TDS_CADENA}, nullptr, {}}},
    {30, "LANZA_WAV_POS", 2, false, false, true, false, {2, 0, {TDS_CADENA, TDS_POSXYZESC}, nullptr, {}}},
    {31, "LANZA_WAV_BICHO", 2, false, false, true, false, {2, 0, {TDS_CADENA, TDS_MIEMBRO}, nullptr, {}}},
    {32, "SET_NO_CONTROLABLE_CHUSMA", 2, false, false, true, false, {0, 0, {}, nullptr, {}}},
    {33, "SET_EVENTO_INTERRUPCION", 2, false, false, true, false, {1, 0, {TDS_CADENA}, nullptr, {}}},
    {34, "ACTIVA_FLAGS_GRUPO", 2, false, false, false, false, {1, 0, {TDS_CADENA}, nullptr, {}}},
};
bool s_ordenada = false;

DescriptorInstruccion Variante(int32_t id, const char* palabra, int32_t categoria, bool variable, bool estructura,
                               AridadScript aridad)
{
    return DescriptorInstruccion{id, palabra, categoria, false, variable, false, estructura, aridad};
}

// The typed variants, in their search order.
std::vector<DescriptorInstruccion> CreaVariantes()
{
    std::vector<DescriptorInstruccion> v;
    // SETVAR: the variable and the value, both of one type; every type has its row.
    for (int32_t t : {0, 1, 2, 4, 5, 8, 9, 6, 10, 7, 3, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
        v.push_back(Variante(INS_SETVAR, "SETVAR", CAT_GENERAL, true, false, {2, 0, {t, t}, nullptr, {}}));
    for (int32_t t : {TDS_CADENA, TDS_NUMERO, TDS_POSXYZESC})
        v.push_back(Variante(INS_ADDVAR, "ADDVAR", CAT_GENERAL, true, false, {2, 0, {t, t}, nullptr, {}}));
    for (int32_t t : {0, 1, 2, 4, 5, 8, 9, 7, 3, 6, 11, 12, 13})
        v.push_back(Variante(INS_GLOGVAR, "GLOGVAR", CAT_GENERAL, true, false, {2, 0, {t, TDS_CADENA}, nullptr, {}}));
    constexpr int32_t condiciones[] = {TDS_BOOL, TDS_NUMERO, TDS_POSPREDEF, TDS_BICHO, TDS_MIEMBRO};
    for (int32_t t : condiciones)
        v.push_back(Variante(INS_IF, "IF", CAT_CONTROL, false, true,
                             {5,
                              4,
                              {t, TDS_CADENA, TDS_ETIQUETA, TDS_CADENA, TDS_ETIQUETA},
                              "( NOGOTO _ETIQUETA_NULA_ NOELSE _ETIQUETA_NULA_ )",
                              {}}));
    for (int32_t t : condiciones)
        v.push_back(Variante(INS_WHILE_DO, "WHILE_DO", CAT_CONTROL, false, true,
                             {2, 1, {t, TDS_ETIQUETA}, "( _ETIQUETA_NULA_ )", {}}));
    for (int32_t t : condiciones)
        v.push_back(Variante(INS_WHILE, "WHILE", CAT_CONTROL, false, true,
                             {2, 1, {t, TDS_ETIQUETA}, "( _ETIQUETA_NULA_ )", {}}));
    return v;
}

const std::vector<DescriptorInstruccion>& Variantes()
{
    static const std::vector<DescriptorInstruccion> variantes = CreaVariantes();
    return variantes;
}

}  // namespace

void TablaInstrucciones::Ordena()
{
    if (s_ordenada) return;
    s_ordenada = true;
    for (int32_t i = 0; i < NUM_INSTRUCCIONES_SCRIPT; ++i)
        for (int32_t j = i + 1; j < NUM_INSTRUCCIONES_SCRIPT; ++j)
            if (s_filas[j].id == i) std::swap(s_filas[i], s_filas[j]);
}

const DescriptorInstruccion* TablaInstrucciones::Busca(const char* palabra)
{
    if (palabra == nullptr) return nullptr;
    const DescriptorInstruccion* encontrada = nullptr;
    for (const DescriptorInstruccion& f : s_filas)
        if (strcasecmp(f.palabra, palabra) == 0) encontrada = &f;
    return encontrada;
}

const DescriptorInstruccion* TablaInstrucciones::GetInstruccion(int32_t id)
{
    if (id < 0 || id >= NUM_INSTRUCCIONES_SCRIPT) return nullptr;
    Ordena();
    return &s_filas[id];
}

const DescriptorInstruccion* TablaInstrucciones::BuscaVariante(int32_t id, int32_t tipoOperando0, int32_t tokens)
{
    for (const DescriptorInstruccion& v : Variantes())
        if (v.id == id && v.aridad.tipos[0] == tipoOperando0 && v.aridad.IsAdmitida(tokens)) return &v;
    return nullptr;
}

int32_t TablaInstrucciones::GetNumVariantes() { return static_cast<int32_t>(Variantes().size()); }

const DescriptorInstruccion* TablaInstrucciones::GetVariante(int32_t indice)
{
    if (indice < 0 || indice >= GetNumVariantes()) return nullptr;
    return &Variantes()[static_cast<size_t>(indice)];
}

const char* GetNombreInstruccion(int32_t id)
{
    if (id == -1) return "INDEFINIDA";
    const DescriptorInstruccion* f = TablaInstrucciones::GetInstruccion(id);
    return f != nullptr ? f->palabra : "DESCONOCIDA ";
}
