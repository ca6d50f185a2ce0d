#include "Juego/Ordenes/SustitucionOrdenes.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

constexpr int32_t SIEMPRE[] = {V_DESENFUNDA_PISTOLA,
                               V_DESENFUNDA_PISTOLAS,
                               V_DESENFUNDA_RIFLE,
                               V_ENFUNDA_ARMA,
                               V_DEJA_DE_IR,
                               V_AGACHATE,
                               V_LEVANTATE,
                               V_AGACHA_LEVANTA,
                               V_EXAMINA_INTERRUPTOR,
                               V_GOTO_INICIO_CABLE,
                               V_GOTO_FIN_CABLE,
                               V_GUARDA_DETECTOR,
                               V_USA_SILBATO,
                               V_ACTIVA_BOMBA_1,
                               V_ACTIVA_BOMBA_2,
                               V_ACTIVA_BOMBA_3,
                               V_ACTIVA_BOMBA_4,
                               V_ACTIVA_BOMBA_5,
                               V_DESENFUNDA_METRALLETA,
                               V_ENFUNDA_METRALLETA,
                               V_DEJA_ESCALA,
                               V_SACA_ESCALA_POR_VENTANA,
                               V_DEJA_ESCALA_SABANA,
                               V_SACA_ESCALA_SABANA_POR_VENTANA,
                               V_DESENFUNDA_RIFLECORTO,
                               V_ENFUNDA_RIFLECORTO,
                               V_PONTE_TRAJENIEVE,
                               V_PONTE_TRAJE_BUZO,
                               V_PONTE_TRAJE_PRESO,
                               V_PONTE_VESTIDOMIRELDA,
                               V_QUITAR_TRAJE,
                               V_USA_DISFRAZ_SOLDADO,
                               V_USA_DISFRAZ_PATRULLERO,
                               V_USA_DISFRAZ_CABO,
                               V_USA_DISFRAZ_OFICIAL,
                               V_USA_DISFRAZ_SOLDADONIEVE,
                               V_USA_DISFRAZ_PATRULLERONIEVE,
                               V_USA_DISFRAZ_CABONIEVE,
                               V_USA_DISFRAZ_OFICIALNIEVE,
                               V_USA_DISFRAZ_SOLDADO_JAPONES,
                               V_DESENFUNDA_TIRACHINAS,
                               V_ENFUNDA_TIRACHINAS,
                               V_CUELGA_TELEFONO,
                               V_CUELGA_GARFIO_DE_PARED,
                               V_ANULA_TENDER_CABLE_GARFIO,
                               V_PONTE_TRAJE_NIEVE_ALIADO,
                               V_COGE_A_BRUNDO,
                               V_SUELTA_A_BRUNDO,
                               V_DESACTIVA_DETONADOR};
constexpr int32_t MISMO_OBJETIVO[] = {V_ACUCHILLA,
                                      V_USA_TRANSFER,
                                      V_COGE_BICHO,
                                      V_USA_ESCALA,
                                      V_USA_ACCESO_A_ESCALA,
                                      V_COGE_CADAVER,
                                      V_USA_TRANSFER_ACUATICO,
                                      V_DISTRAE_A_BICHO,
                                      V_FUERZA_CERRADURA,
                                      V_ABRE_CON_LLAVE,
                                      V_ESCONDETE,
                                      V_ATONTA,
                                      V_ABRE_CIERRA_PUERTA_INTERIOR,
                                      V_EMPUJA,
                                      V_TRANSPORTA_OBJETO,
                                      V_AMORDAZA,
                                      V_LIBERACHUSMA,
                                      V_INTERROGA_A_BICHO,
                                      V_DERRIBAR_PUERTA,
                                      V_LADRA_DISTRAE,
                                      V_USA_GARFIO};
constexpr int32_t MISMA_POSICION[] = {V_VETE_A_PUNTO,
                                      V_DESPEGATE_DE_PARED,
                                      V_PON_BOMBA_ACT_EN_POSICION,
                                      V_PON_BOMBA_TIEMPO_EN_POSICION,
                                      V_PON_MINA_EN_POSICION,
                                      V_PON_MINACONTRACARRO_EN_POSICION,
                                      V_ENTIERRATE,
                                      V_LANZARTABACO,
                                      V_EXCAVA_TRAMPA_FOSO,
                                      V_RECUERDA_PUNTO_TRAMPA_CABLE,
                                      V_TIENDE_TRAMPA_CABLE,
                                      V_ANULA_TENDER_TRAMPA_CABLE,
                                      V_CARGA_EXPLOSIVO_EN_TRAMPA_CABLE,
                                      V_ENCARAR_POSICION};
constexpr int32_t MISMO_OBJETIVO_Y_POSICION[] = {V_PEGATE_A_PARED,
                                                 V_VES_SOBRE_PARED,
                                                 V_CAMBIA_DE_PARED,
                                                 V_GOLPEA_PARED,
                                                 V_GOLPEA_FUERTE_PARED,
                                                 V_GOLPEA_PARED_DESDE_PARED,
                                                 V_GOLPEA_FUERTE_PARED_DESDE_PARED};
constexpr int32_t MISMOS_DATOS[] = {V_ESCALA_MURO};

// The types that stop the motor, as closed ranges.
constexpr int32_t DETIENEN_MOTOR[][2] = {{1, 20},    {22, 45},   {47, 52},   {63, 98},   {100, 156},
                                         {158, 215}, {218, 285}, {288, 298}, {300, 312}, {318, 341}};

constexpr std::array<PredicadoSustitucion, NUM_TIPOS_ORDEN> ConstruyeTabla()
{
    std::array<PredicadoSustitucion, NUM_TIPOS_ORDEN> tabla{};
    tabla.fill(&SustituyeNunca);
    for (int32_t t : SIEMPRE) tabla[t] = &SustituyeSiempre;
    for (int32_t t : MISMO_OBJETIVO) tabla[t] = &SustituyeMismoObjetivo;
    for (int32_t t : MISMA_POSICION) tabla[t] = &SustituyeMismaPosicion;
    for (int32_t t : MISMO_OBJETIVO_Y_POSICION) tabla[t] = &SustituyeMismoObjetivoYPosicion;
    for (int32_t t : MISMOS_DATOS) tabla[t] = &SustituyeMismosDatos;
    return tabla;
}

template <class P>
uintptr_t Palabra(P* puntero)
{
    return reinterpret_cast<uintptr_t>(puntero);
}
uintptr_t Palabra(float valor) { return std::bit_cast<uint32_t>(valor); }
uintptr_t Palabra(int32_t valor) { return static_cast<uint32_t>(valor); }

// The first parameter of a block, as one comparable word: the target object, the first value,
// or the x of the first position (as its bits). An empty block reads 0.
struct PrimeraPalabra {
    uintptr_t operator()(const ParametrosNinguno&) const { return 0; }
    uintptr_t operator()(const ParametrosPunto& p) const { return Palabra(p.pos.x); }
    uintptr_t operator()(const ParametrosBicho& p) const { return Palabra(p.bicho); }
    uintptr_t operator()(const ParametrosDummy& p) const { return Palabra(p.dummy); }
    uintptr_t operator()(const ParametrosDireccion& p) const { return Palabra(p.valor); }
    uintptr_t operator()(const ParametrosValla& p) const { return Palabra(p.valla); }
    uintptr_t operator()(const ParametrosDosValores& p) const { return Palabra(p.valor1); }
    uintptr_t operator()(const ParametrosTeclas& p) const
    {
        uint32_t palabra = 0;
        for (int i = 3; i >= 0; --i) palabra = palabra << 8 | p.teclas[i];
        return palabra;
    }
    uintptr_t operator()(const ParametrosPared& p) const { return Palabra(p.tramo); }
    uintptr_t operator()(const ParametrosFachada& p) const { return Palabra(p.fachada); }
    uintptr_t operator()(const ParametrosFachadaCable& p) const { return Palabra(p.posA.x); }
    uintptr_t operator()(const ParametrosFachadaValla& p) const { return Palabra(p.posA.x); }
    uintptr_t operator()(const ParametrosDosPuntos& p) const { return Palabra(p.posA.x); }
    uintptr_t operator()(const ParametrosSoltarObjeto& p) const { return Palabra(p.portador); }
    uintptr_t operator()(const ParametrosPasarObjeto& p) const { return Palabra(p.receptor); }
    uintptr_t operator()(const ParametrosColocarObjeto& p) const { return Palabra(p.personaje); }
    uintptr_t operator()(const ParametrosMoverFachada& p) const { return Palabra(p.fachada); }
    uintptr_t operator()(const ParametrosPregunta& p) const { return Palabra(p.valor); }
    uintptr_t operator()(const ParametrosDosBichos& p) const { return Palabra(p.bichoA); }
    uintptr_t operator()(const ParametrosCasillaMochila& p) const { return Palabra(p.celda); }
    uintptr_t operator()(const ParametrosTrampa& p) const { return Palabra(p.objeto); }
    uintptr_t operator()(const ParametrosTresValores& p) const { return Palabra(p.valores[0]); }
    uintptr_t operator()(const ParametrosEvento& p) const { return Palabra(p.valor); }
};

// The position an order is about: the point of a point order, the place of a trap order.
const PosMundo* PosicionDeLaOrden(const Orden& orden)
{
    if (const auto* p = orden.Get<ParametrosPunto>()) return &p->pos;
    if (const auto* p = orden.Get<ParametrosTrampa>()) return &p->pos;
    return nullptr;
}

bool Identicas(const PosMundo& a, const PosMundo& b)
{
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z) && a.poligono == b.poligono;
}

}  // namespace

const std::array<PredicadoSustitucion, NUM_TIPOS_ORDEN> TablaSustitucionOrdenes = ConstruyeTabla();

bool SustituyeSiempre(const Orden&, const Orden&) { return true; }

bool SustituyeNunca(const Orden&, const Orden&) { return false; }

bool SustituyeMismoObjetivo(const Orden& ultima, const Orden& nueva)
{
    return ultima.GetTipoParametros() == nueva.GetTipoParametros() &&
           std::visit(PrimeraPalabra{}, ultima.parametros) == std::visit(PrimeraPalabra{}, nueva.parametros);
}

bool SustituyeMismaPosicion(const Orden& ultima, const Orden& nueva)
{
    const PosMundo* a = PosicionDeLaOrden(ultima);
    const PosMundo* b = PosicionDeLaOrden(nueva);
    return a && b && MismaPosicion(*a, *b);
}

bool SustituyeMismosDatos(const Orden& ultima, const Orden& nueva)
{
    const auto* a = ultima.Get<ParametrosDosPuntos>();
    const auto* b = nueva.Get<ParametrosDosPuntos>();
    return a && b && Identicas(a->posA, b->posA) && Identicas(a->posB, b->posB);
}

bool SustituyeMismoObjetivoYPosicion(const Orden& ultima, const Orden& nueva)
{
    const auto* a = ultima.Get<ParametrosPared>();
    const auto* b = nueva.Get<ParametrosPared>();
    return a && b && a->tramo == b->tramo && MismaPosicion(a->pos, b->pos);
}

bool IsOrdenSustituible(const Orden& ultima, const Orden& nueva)
{
    if (nueva.tipo < 0 || nueva.tipo >= NUM_TIPOS_ORDEN || ultima.tipo != nueva.tipo) return false;
    return TablaSustitucionOrdenes[nueva.tipo](ultima, nueva);
}

int32_t* IsOrdenDetieneMotor(int32_t* salida, int32_t tipo)
{
    int32_t detiene = 0;
    for (const auto& rango : DETIENEN_MOTOR)
        if (tipo >= rango[0] && tipo <= rango[1]) detiene = 1;
    if (salida) *salida = detiene;
    return salida;
}
