#include "Juego/Motores/PathTool.h"

#include <cfloat>
#include <cmath>
#include <new>

#include "EngineGrafico/Objetos3D/GERelojMision.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/ConsultasVolumen.h"
#include "Juego/Mapa/Movilidad.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/Buscador.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/ConstruyeCamino.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/TablaMovilidad.h"

namespace {

Buscador* g_BuscadorPathTools = nullptr;

// Mobility flag bits the tool reads: no capability record from the bicho, teleport crossings.
constexpr uint32_t MOVILIDAD_SIN_REGISTRO = 0x4;
constexpr uint32_t MOVILIDAD_TELETRANSPORTE = 0x2;

EntornoBuscador* Entorno() { return g_BuscadorPathTools ? g_BuscadorPathTools->GetEntorno() : nullptr; }

// The search's door test: 1 (an open or occupied door is in the way) for a bicho on foot, 0 (a
// held door is in the way) for one riding inside a vehicle.
uint8_t SelectorPuerta(const Bicho* b) { return b->GetVehiculo() != nullptr ? 0 : 1; }

bool IsApto(int32_t clase, PoligonoMapa* poligono, const FlagsMovimiento* registro, bool fueraMapa)
{
    if (poligono == nullptr) return false;
    if (EntornoBuscador* e = Entorno()) return e->IsPoligonoApto(clase, poligono, registro, fueraMapa);
    return IsPoligonoAptoMovilidad(clase, poligono, registro, fueraMapa, false);
}

// Whether a solid other than the bicho itself occupies the point.
bool IsOcupado(PoligonoMapa* poligono, const Vector3D& punto, const Bicho* bicho)
{
    ReferenciaSolido* r = poligono ? poligono->BuscaOcupanteEnPunto(punto) : nullptr;
    return r && r->IsValida() && r->GetBicho() != static_cast<const CuerpoBicho*>(bicho);
}

float RadioBicho(const Bicho* b)
{
    VolumenColision* v = b->GetVolumenColision();
    return v && v->GetTipo() == VOLUMEN_CILINDRO ? v->radio : 0.0f;
}

// A bicho standing inside the volume of another solid of its polygon is moved out of a polygon
// volume first, keeping its heading; false when the volume is of another kind or has no way out.
bool SacaDeOcupante(Bicho* b, int32_t clase)
{
    PoligonoMapa* suelo = b->GetPoligono();
    const Vector3D p = b->GetPosicion();
    ReferenciaSolido* s = suelo->BuscaOcupanteEnPunto(p);
    if (!s || !s->IsValida() || s->GetBicho() == static_cast<const CuerpoBicho*>(b)) return true;
    VolumenColision* v = s->GetVolumen();
    if (!v || v->GetTipo() != VOLUMEN_POLIGONO) return false;
    const PosMundo movil{p.x, p.y, p.z, suelo};
    const ObjetivoVolumen objetivo{s->GetPosicion(), s->GetAngulo()};
    Punto2D salida;
    PoligonoMapa* fuera = nullptr;
    if (!ResuelveColisionPoligonoVolumen(salida, movil, RadioBicho(b), *v, objetivo, 0.1f, clase, nullptr, &fuera) ||
        !fuera)
        return false;
    b->Desplaza({p.x + salida.x, p.y + salida.y, p.z}, b->GetAngulo(), b->GetEscenario(), fuera, 0);
    return true;
}

// The query's origin moved out of an occupant's volume, onto the polygon the move reaches.
void AjustaOrigen(Bicho* b, Vector3D& origen, PoligonoMapa*& poligono)
{
    ReferenciaSolido* s = poligono ? poligono->BuscaOcupanteEnPunto(origen) : nullptr;
    VolumenColision* v =
        s && s->IsValida() && s->GetBicho() != static_cast<const CuerpoBicho*>(b) ? s->GetVolumen() : nullptr;
    if (!v) return;
    Punto2D salida;
    GetVectorHaciaVolumen(salida, {origen.x, origen.y}, RadioBicho(b), *v, {s->GetPosicion(), s->GetAngulo()}, 0.1f);
    const Vector3D destino{origen.x + salida.x, origen.y + salida.y, origen.z};
    PoligonoMapa* nuevo =
        poligono->geometria ? poligono->geometria->GetPoligonoDestino(origen, destino, poligono) : nullptr;
    if (!nuevo) return;
    origen = destino;
    poligono = nuevo;
}

BichoCamino DatosCamino(Bicho* b)
{
    BichoCamino d;
    d.posicion = b->GetPosicion();
    d.poligono = b->GetPoligono();
    d.estadoFisico = b->GetEstadoFisico();
    VolumenColision* v = b->GetVolumenColision();
    if (v && v->GetTipo() == VOLUMEN_CILINDRO) d.radio = v->radio;
    return d;
}

}  // namespace

void PonBuscadorPathTools(Buscador* buscador) { g_BuscadorPathTools = buscador; }
Buscador* GetBuscadorPathTools() { return g_BuscadorPathTools; }

// ---- Construction and binding ----

void PathTool::Reinicia()
{
    configurado = 0;
    estado = PATHTOOL_NINGUNO;
    clase = 0;
    ligado = 0;
    opcionSigue = 1;
    reservado = 0;
    consultaAbierta = 0;
    corre = 0;
    movimientoDirecto = 0;
    flagsFL = 0;
    velocidadConsulta = velocidadConsultaUsada = margenConsulta = 0.0f;
    origenConsulta = {};
    poligonoOrigenConsulta = nullptr;
    modoInicioConsulta = 0;
    caminando = 0;
    rutaConsultaTomada = 0;
    actualizaciones = 0;
    ultimoTick = 1000;
    // The pool's bookkeeping (slot, in-pool and released flags) belongs to the pool.
}

int32_t PathTool::Inicializa()
{
    LiberaObjetos();
    Reinicia();
    resultado.reset(new (std::nothrow) ResultadoRuta);
    camino.reset(new (std::nothrow) Camino);
    seguidor.reset(new (std::nothrow) SeguidorRuta);
    repuestos[0].reset(new (std::nothrow) ResultadoRuta);
    repuestos[1].reset(new (std::nothrow) ResultadoRuta);
    if (!resultado || !camino || !seguidor || !repuestos[0] || !repuestos[1] || resultado->Reinicia() ||
        repuestos[0]->Reinicia() || repuestos[1]->Reinicia()) {
        LiberaObjetos();
        return 1;
    }
    camino->Reinicia();
    seguidor->SetEntorno(Entorno());
    configurado = 1;
    return 0;
}

int32_t PathTool::SetBicho(Bicho* nuevo)
{
    if (!seguidor || seguidor->SetBicho(nuevo) != 0) return 1;
    seguidor->SetEntorno(Entorno());
    ligado = 1;
    return 0;
}

uint8_t PathTool::QuitaBicho()
{
    const uint8_t era = ligado;
    ligado = 0;
    return era;
}

void PathTool::Libera()
{
    TerminaConsulta();
    if (configurado) LiberaObjetos();
    ligado = 0;
}

void PathTool::LiberaObjetos()
{
    seguidor.reset();
    camino.reset();
    resultado.reset();
    repuestos[0].reset();
    repuestos[1].reset();
    configurado = 0;
}

// ---- Requests ----

float PathTool::MargenConVolumen(float margen) const
{
    Bicho* b = GetBicho();
    VolumenColision* v = b ? b->GetVolumenColision() : nullptr;
    if (!v) return margen;
    if (v->GetTipo() == VOLUMEN_CILINDRO) return margen + v->radio;
    if (v->GetTipo() == VOLUMEN_POLIGONO) {
        if (v->contorno.cuenta == 0) return margen - 1.0f;
        float mayor = 0.0f;
        for (uint32_t i = 0; i < v->contorno.cuenta; ++i) mayor = std::max(mayor, std::fabs(v->contorno.puntos[i].y));
        return margen + mayor;
    }
    return margen;
}

bool PathTool::IsLejosDelSuelo(const PoligonoMapa* poligono, const Vector3D& posicion, uint32_t fl) const
{
    if ((fl & FL_USA_MODO_3D) || !poligono) return false;
    return std::fabs(poligono->GetAlturaEn(posicion.x, posicion.y) - posicion.z) > ALTURA_MAXIMA_SOBRE_SUELO;
}

void PathTool::CopiaSeguidor()
{
    estado = seguidor->GetEstado();
    movimientoDirecto = seguidor->IsMovimientoDirecto() ? 1 : 0;
}

void PathTool::RecalculaCaminando()
{
    Bicho* b = GetBicho();
    caminando = (estado == PATHTOOL_EN_CURSO && b && b->GetVida() >= 0) ? 1 : 0;
}

uint32_t PathTool::CalculaRuta(PoligonoMapa* poligono, const Vector3D& posicion, float velocidad, int32_t cl,
                               uint8_t corriendo, uint32_t fl, float margen, const FlagsMovimiento* registro)
{
    Bicho* b = GetBicho();
    clase = cl;
    flagsFL = fl;
    corre = corriendo;
    const bool especiales = (fl & FL_USA_BUSQUEDA_ALTERNATIVA_SECTORES_SOLOAGACHADOS) && registro &&
                            !(registro->palabras[2] & FL_USA_VALLAS_ESPECIALES) && b &&
                            b->GetEstadoFisico() != FST_AGACHADO;
    margen = MargenConVolumen(margen);
    resultado->Vacia();
    seguidor->SetEstado(SEGUIDOR_FALLIDO);
    const ParamsMovilidad* params = GetParamsMovilidad(cl);
    bool hallada = false;
    if (b && b->GetPoligono() && g_BuscadorPathTools && params) {
        hallada = g_BuscadorPathTools->CompruebaMovimiento(b, b->GetPoligono(), b->GetPosicion(), poligono, posicion,
                                                           resultado.get(), cl, fl, registro, SelectorPuerta(b), true,
                                                           -1.0f) == 0;
        if (hallada) {
            const BichoCamino datos = DatosCamino(b);
            hallada = ConstruyeCamino(&datos, camino.get(), resultado.get(), margen, cl,
                                      (fl & FL_USA_MODO_3D) ? CAMINO_OPCION_ALTURA : 0u, Entorno()) == 0;
        }
    }
    if (!hallada) {
        estado = seguidor->GetEstado();
        return 1;
    }
    uint32_t opciones = SEGUIDOR_ORDEN;
    if (opcionSigue) opciones |= SEGUIDOR_SIGUE;
    if (params->flags & MOVILIDAD_ANFIBIO) opciones |= SEGUIDOR_LEVANTA;
    if (fl & FL_USA_MODO_3D) opciones |= SEGUIDOR_PERFIL_ALTURA;
    if (params->flags & MOVILIDAD_TELETRANSPORTE) opciones |= SEGUIDOR_TELETRANSPORTE;
    if (especiales) opciones |= SEGUIDOR_VALLAS_ESPECIALES;
    if (cl == 6) opciones |= SEGUIDOR_NO_ZAMBULLE;
    seguidor->SetVelocidad(velocidad);
    seguidor->SetCorre(corriendo != 0);
    seguidor->SetCamino(camino.get());
    // The failure mark set before the search must not read as a failed start.
    seguidor->SetEstado(SEGUIDOR_PARADO);
    seguidor->Inicia(0, opciones);
    CopiaSeguidor();
    return 0;
}

uint32_t PathTool::PideRuta(PoligonoMapa* poligono, const Vector3D& posicion, float velocidad, int32_t cl,
                            uint8_t corriendo, uint32_t fl, float margen, uint8_t sigue)
{
    if (!configurado || !seguidor) return 1;
    if (poligono && !poligono->ContienePunto(posicion.x, posicion.y)) return 1;
    Bicho* b = GetBicho();
    if (!b || !b->GetPoligono()) return 1;
    const bool restringido = (fl & FL_USA_TRANSFERS_O_AUTOTRANSFERS_SOLO_SI_NECESARIO) != 0;
    uint32_t palabra = restringido ? (fl | FL_NO_USA_AUTOTRANSFERS) & ~uint32_t(FL_USA_TRANSFERS) : fl;
    const bool fueraMapa = (fl & FL_USA_SECTORES_FUERA_MAPA) || (b->GetPoligono()->flags & POLIGONO_FUERA_MAPA);
    bool hallada = false;
    if (!IsLejosDelSuelo(poligono, posicion, fl)) {
        if (Motor* m = b->GetMotor(); m && m->IsPuedeSerInterrumpido()) m->ParaSinAnimacion();
        if (poligono == b->GetPoligono() && posicion == b->GetPosicion()) {
            seguidor->SetEstado(SEGUIDOR_LLEGADO);
            estado = PATHTOOL_LLEGADO;
            RecalculaCaminando();
            return 0;
        }
        // A swimmer or a diver asking as a walker asks as what its body is doing.
        if (b->GetEstadoFisico() == FST_NADANDO && cl == 7) {
            cl = 9;
        } else if (b->GetEstadoFisico() == FST_BUCEANDO && cl == 7) {
            cl = 8;
            fl |= FL_USA_MODO_3D;
            palabra |= FL_USA_MODO_3D;
        }
        if (IsOcupado(poligono, posicion, b)) return 1;
        const ParamsMovilidad* params = GetParamsMovilidad(cl);
        const bool sinRegistro = params && (params->flags & MOVILIDAD_SIN_REGISTRO);
        FlagsMovimiento registro;
        if (!sinRegistro) PreparaFlagsMovimientoBicho(b, &registro, 0);
        if (!SacaDeOcupante(b, cl)) return 1;
        if (IsApto(cl, poligono, &registro, fueraMapa)) {
            opcionSigue = sigue;
            hallada = CalculaRuta(poligono, posicion, velocidad, cl, corriendo, palabra, margen, &registro) == 0;
        }
        if (!hallada && ((fl & FL_USA_BUSQUEDA_ALTERNATIVA_SECTORES_SOLOAGACHADOS) || restringido)) {
            palabra = fl;
            if (restringido) palabra = (palabra & ~uint32_t(FL_NO_USA_AUTOTRANSFERS)) | FL_USA_TRANSFERS;
            registro = FlagsMovimiento();
            if (!sinRegistro) PreparaFlagsMovimientoBicho(b, &registro, palabra);
            if (IsApto(cl, poligono, &registro, fueraMapa)) {
                opcionSigue = sigue;
                hallada = CalculaRuta(poligono, posicion, velocidad, cl, corriendo, palabra, margen, &registro) == 0;
            }
        }
    }
    if (!hallada) {
        seguidor->Cancela();
        seguidor->SetEstado(SEGUIDOR_FALLIDO);
        estado = PATHTOOL_FALLIDO;
    }
    RecalculaCaminando();
    return hallada ? 0 : 1;
}

int32_t PathTool::PideRutaAproximacion(PoligonoMapa* poligono, const Vector3D& posicion, float velocidad, int32_t cl,
                                       uint8_t corriendo, uint32_t fl, float margen, uint8_t sigue, uint8_t paraSiFalla,
                                       uint8_t opcionInicio)
{
    if (!configurado || !seguidor) return 1;
    if (poligono && !poligono->ContienePunto(posicion.x, posicion.y)) return 1;
    Bicho* b = GetBicho();
    if (!b || !b->GetPoligono() || !g_BuscadorPathTools) return 1;
    clase = cl;
    flagsFL = fl;
    corre = corriendo;
    opcionSigue = sigue;
    FlagsMovimiento registro;
    PreparaFlagsMovimientoBicho(b, &registro, 0);
    resultado->Vacia();
    bool hallada =
        g_BuscadorPathTools->CompruebaMovimientoDirecto(b, b->GetPoligono(), b->GetPosicion(), poligono, posicion,
                                                        resultado.get(), cl, fl, &registro, SelectorPuerta(b)) == 0;
    if (hallada) {
        const BichoCamino datos = DatosCamino(b);
        hallada = ConstruyeCamino(&datos, camino.get(), resultado.get(), MargenConVolumen(margen), cl,
                                  (fl & FL_USA_MODO_3D) ? CAMINO_OPCION_ALTURA : 0u, Entorno()) == 0;
    }
    if (!hallada) {
        if (paraSiFalla) {
            seguidor->Cancela();
            seguidor->SetEstado(SEGUIDOR_FALLIDO);
            estado = PATHTOOL_FALLIDO;
        }
        RecalculaCaminando();
        return 1;
    }
    const ParamsMovilidad* params = GetParamsMovilidad(cl);
    uint32_t opciones = opcionInicio ? SEGUIDOR_ORDEN : 0u;
    if (sigue) opciones |= SEGUIDOR_SIGUE;
    if (params && (params->flags & MOVILIDAD_ANFIBIO)) opciones |= SEGUIDOR_LEVANTA;
    if (fl & FL_USA_MODO_3D) opciones |= SEGUIDOR_PERFIL_ALTURA;
    seguidor->SetVelocidad(velocidad);
    seguidor->SetCorre(corriendo != 0);
    seguidor->SetCamino(camino.get());
    // The failure mark set before the search must not read as a failed start.
    seguidor->SetEstado(SEGUIDOR_PARADO);
    seguidor->Inicia(0, opciones);
    CopiaSeguidor();
    RecalculaCaminando();
    return 0;
}

int32_t PathTool::CompruebaRuta(PoligonoMapa* poligono, const Vector3D& posicion, int32_t cl, uint32_t fl)
{
    Bicho* b = GetBicho();
    if (!configurado || !b || !b->GetPoligono()) return 1;
    seguidor->SetEstado(SEGUIDOR_FALLIDO);
    if (poligono == b->GetPoligono() && posicion == b->GetPosicion()) return 0;
    if (!g_BuscadorPathTools) return 1;
    FlagsMovimiento registro;
    PreparaFlagsMovimientoBicho(b, &registro, 0);
    resultado->Vacia();
    return g_BuscadorPathTools->CompruebaMovimientoDirecto(b, b->GetPoligono(), b->GetPosicion(), poligono, posicion,
                                                           resultado.get(), cl, fl, &registro, SelectorPuerta(b)) == 0
               ? 0
               : 1;
}

int32_t PathTool::BuscaConReintento(PoligonoMapa* poligono, const Vector3D& posicion, int32_t cl, uint32_t fl,
                                    ResultadoRuta* destino, float limiteCoste)
{
    Bicho* b = GetBicho();
    if (!b || !b->GetPoligono() || !g_BuscadorPathTools || !destino) return 1;
    const bool restringido = (fl & FL_USA_TRANSFERS_O_AUTOTRANSFERS_SOLO_SI_NECESARIO) != 0;
    const bool fueraMapa = (fl & FL_USA_SECTORES_FUERA_MAPA) || (b->GetPoligono()->flags & POLIGONO_FUERA_MAPA);
    const ParamsMovilidad* params = GetParamsMovilidad(cl);
    const bool sinRegistro = params && (params->flags & MOVILIDAD_SIN_REGISTRO);
    for (int32_t intento = 0; intento < 2; ++intento) {
        uint32_t palabra = fl;
        if (intento == 0 && restringido)
            palabra = (fl | FL_NO_USA_AUTOTRANSFERS) & ~uint32_t(FL_USA_TRANSFERS);
        else if (restringido)
            palabra = (fl & ~uint32_t(FL_NO_USA_AUTOTRANSFERS)) | FL_USA_TRANSFERS;
        FlagsMovimiento registro;
        if (!sinRegistro) PreparaFlagsMovimientoBicho(b, &registro, intento == 0 ? 0u : palabra);
        destino->Vacia();
        if (IsApto(cl, poligono, &registro, fueraMapa) &&
            g_BuscadorPathTools->CompruebaMovimiento(b, b->GetPoligono(), b->GetPosicion(), poligono, posicion, destino,
                                                     cl, palabra, &registro, SelectorPuerta(b), true, limiteCoste) == 0)
            return 0;
        if (!(fl & FL_USA_BUSQUEDA_ALTERNATIVA_SECTORES_SOLOAGACHADOS) && !restringido) break;
    }
    return 1;
}

int32_t PathTool::CompruebaRutaAlternativa(PoligonoMapa* poligono, const Vector3D& posicion, int32_t cl, uint32_t fl,
                                           int32_t repuesto, float limiteCoste)
{
    if (!configurado || repuesto < 0 || repuesto > 1) return 1;
    return BuscaConReintento(poligono, posicion, cl, fl, repuestos[repuesto].get(), limiteCoste);
}

int32_t PathTool::EligeAcceso(int32_t cl, uint32_t fl, const PuntoRuta par[2], int32_t* eleccion)
{
    Bicho* b = GetBicho();
    if (!b || !par) return 0;
    const auto d2 = [&](const Vector3D& p) {
        const Vector3D& o = b->GetPosicion();
        return (p.x - o.x) * (p.x - o.x) + (p.y - o.y) * (p.y - o.y) + (p.z - o.z) * (p.z - o.z);
    };
    const int32_t primero = d2(par[1].punto) < d2(par[0].punto) ? 1 : 0;
    for (int32_t k : {primero, 1 - primero})
        if (CompruebaRuta(par[k].poligono, par[k].punto, cl, fl) == 0) {
            if (eleccion) *eleccion = k;
            return 0;
        }
    // Neither has a straight route: the full searches, the second bounded by the first's cost.
    if (CompruebaRutaAlternativa(par[primero].poligono, par[primero].punto, cl, fl, 0, -1.0f) != 0)
        return CompruebaRutaAlternativa(par[1 - primero].poligono, par[1 - primero].punto, cl, fl, 1, -1.0f);
    CompruebaRutaAlternativa(par[1 - primero].poligono, par[1 - primero].punto, cl, fl, 1, repuestos[0]->coste);
    return 0;
}

// ---- Ticking and stopping ----

int32_t PathTool::Actualiza()
{
    if (!configurado || !seguidor) return estado;
    const int32_t tick = static_cast<int32_t>(TickMision());
    if (tick == ultimoTick) return estado;
    seguidor->Actualiza();
    CopiaSeguidor();
    RecalculaCaminando();
    ultimoTick = tick;
    ++actualizaciones;
    return estado;
}

void PathTool::Cancela()
{
    if (!configurado) return;
    seguidor->Cancela();
    CopiaSeguidor();
    resultado->Vacia();
    camino->Reinicia();
    RecalculaCaminando();
}

void PathTool::Detiene()
{
    if (!configurado) return;
    seguidor->Detiene();
    estado = seguidor->GetEstado();
    resultado->Vacia();
    camino->Reinicia();
    RecalculaCaminando();
}

float PathTool::GetLongitud()
{
    if (estado != PATHTOOL_EN_CURSO || !camino) return -1.0f;
    return camino->GetLongitud();
}

// ---- The multi-point query ----

int32_t PathTool::EmpiezaConsulta(int32_t cl, float velocidad, uint8_t corriendo, uint32_t fl, float margen,
                                  uint8_t sigue)
{
    Bicho* b = GetBicho();
    if (!configurado || !b || !b->GetPoligono()) return 1;
    TerminaConsulta();
    origenConsulta = b->GetPosicion();
    poligonoOrigenConsulta = b->GetPoligono();
    modoInicioConsulta = 0;
    clase = cl;
    velocidadConsulta = velocidadConsultaUsada = velocidad;
    corre = corriendo;
    flagsFL = fl;
    margenConsulta = margen;
    opcionSigue = sigue;
    rutaConsultaTomada = 0;
    consultaAbierta = 1;
    return 0;
}

int32_t PathTool::AnadePuntoConsulta(PoligonoMapa* poligono, const Vector3D* posicion)
{
    Bicho* b = GetBicho();
    if (!configurado || !ligado || !consultaAbierta || !poligono || !posicion || !b) return 1;
    if (IsOcupado(poligono, *posicion, b)) return 1;
    if (candidatos.GetIteradores() > 0) return 1;
    const bool lejos = IsLejosDelSuelo(poligono, *posicion, flagsFL);
    auto* nuevo = new (std::nothrow) Camino;
    if (!nuevo) return 1;
    nuevo->Reinicia();
    const float margen = MargenConVolumen(margenConsulta);
    const bool fueraMapa = (flagsFL & FL_USA_SECTORES_FUERA_MAPA) ||
                           (poligonoOrigenConsulta && (poligonoOrigenConsulta->flags & POLIGONO_FUERA_MAPA));
    FlagsMovimiento registro;
    PreparaFlagsMovimientoBicho(b, &registro, 0);
    Vector3D origen = origenConsulta;
    PoligonoMapa* poligonoOrigen = poligonoOrigenConsulta;
    AjustaOrigen(b, origen, poligonoOrigen);
    bool hallada = false;
    if (!lejos && IsApto(clase, poligono, &registro, fueraMapa) && g_BuscadorPathTools && poligonoOrigen) {
        resultado->Vacia();
        hallada =
            g_BuscadorPathTools->CompruebaMovimiento(b, poligonoOrigen, origen, poligono, *posicion, resultado.get(),
                                                     clase, flagsFL, &registro, SelectorPuerta(b), true, -1.0f) == 0;
        if (hallada) {
            BichoCamino datos = DatosCamino(b);
            datos.posicion = origen;
            datos.poligono = poligonoOrigen;
            hallada = ConstruyeCamino(&datos, nuevo, resultado.get(), margen, clase,
                                      (flagsFL & FL_USA_MODO_3D) ? CAMINO_OPCION_ALTURA : 0u, Entorno()) == 0;
        }
    }
    if (!hallada) {
        delete nuevo;
        nuevo = nullptr;
    }
    if (!candidatos.Anade(nuevo)) {
        delete nuevo;
        return 1;
    }
    return 0;
}

Camino* PathTool::CalculaConsulta(int32_t flag, int32_t* indice)
{
    if (flag != 0) return nullptr;
    Camino* mejor = nullptr;
    float menor = FLT_MAX;
    int32_t i = 0, elegido = -1;
    for (NodoAnillo* n = candidatos.GetPrimero(); n && n != candidatos.GetCabeza(); n = n->siguiente, ++i) {
        Camino* c = CLista<Camino*>::Valor(n);
        if (c && c->GetLongitud() < menor) {
            menor = c->GetLongitud();
            mejor = c;
            elegido = i;
        }
    }
    if (indice) *indice = elegido;
    return mejor;
}

void PathTool::TerminaConsulta()
{
    for (NodoAnillo* n = candidatos.GetPrimero(); n && n != candidatos.GetCabeza(); n = n->siguiente)
        delete CLista<Camino*>::Valor(n);
    candidatos.Vacia();
    consultaAbierta = 0;
    if (!caminando) movimientoDirecto = 0;
}

// ---- Notifications ----

int32_t PathTool::BuscaEnCamino(int32_t (*coincide)(const EtapaCamino&, const void*), const void* que,
                                int32_t* etapa) const
{
    if (!camino || !seguidor) return ENCAMINO_NO;
    const int32_t actual = seguidor->GetEtapaActual();
    for (int32_t i = 0; i <= camino->GetNumEtapas(); ++i) {
        const EtapaCamino* e = camino->GetEtapa(i);
        if (!e || !coincide(*e, que)) continue;
        if (etapa) *etapa = i;
        return i < actual ? ENCAMINO_PASADA : i == actual ? ENCAMINO_ACTUAL : ENCAMINO_FUTURA;
    }
    return ENCAMINO_NO;
}

int32_t PathTool::BuscaPoligonoEnCamino(const PoligonoMapa* poligono, int32_t* etapa) const
{
    return BuscaEnCamino(
        [](const EtapaCamino& e, const void* p) -> int32_t {
            return e.poligono == p && (e.tipo == LOCALIZACION_SUELO || e.tipo == LOCALIZACION_TRANSFER ||
                                       e.tipo == LOCALIZACION_PUERTA_CERRADA);
        },
        poligono, etapa);
}

int32_t PathTool::BuscaPuertaEnCamino(const Bicho* puerta, int32_t* etapa) const
{
    return BuscaEnCamino(
        [](const EtapaCamino& e, const void* p) -> int32_t {
            return e.tipo == LOCALIZACION_PUERTA_ESCENARIO && e.poligono && e.poligono->puerta == p;
        },
        puerta, etapa);
}

int32_t PathTool::BuscaObjetoEnCamino(const Bicho* escala, int32_t* etapa) const
{
    return BuscaEnCamino(
        [](const EtapaCamino& e, const void* p) -> int32_t {
            const PoligonoMapa* q = e.poligono;
            return e.tipo == LOCALIZACION_ESCALA_TRAMO && q && e.indicePaso >= 0 && e.indicePaso < q->numTramos &&
                   q->tramos && q->tramos[e.indicePaso].escala == p;
        },
        escala, etapa);
}

void PathTool::QuitaRuta()
{
    seguidor->Cancela();
    CopiaSeguidor();
    resultado->Vacia();
    camino->Reinicia();
    seguidor->SetEstado(SEGUIDOR_RUTA_QUITADA);
}

void PathTool::Notifica(PoligonoMapa* poligono)
{
    if (!configurado || !poligono) return;
    if (BuscaPoligonoEnCamino(poligono) >= ENCAMINO_ACTUAL) QuitaRuta();
}

void PathTool::NotificaB(PoligonoMapa* poligono, uint32_t flags)
{
    if (!configurado || !poligono || !(flags & 1)) return;
    if ((poligono->flags & POLIGONO_TRANSITABLE) && poligono == seguidor->GetPoligonoCruce()) return;
    Notifica(poligono);
}

void PathTool::NotificaPuerta(Bicho* puerta)
{
    if (!configurado || !puerta) return;
    if (BuscaPuertaEnCamino(puerta) >= ENCAMINO_ACTUAL) QuitaRuta();
}

void PathTool::NotificaObjeto(Bicho* escala)
{
    if (!configurado || !escala) return;
    if (BuscaObjetoEnCamino(escala) >= ENCAMINO_ACTUAL) QuitaRuta();
}

// ---- The pool ----

namespace {

struct PoolPathTools {
    std::unique_ptr<PathTool*[]> tools;
    int32_t capacidad = 0;
    int32_t cuenta = 0;
    uint8_t existe = 0;
};
PoolPathTools g_Pool;

}  // namespace

int32_t CreaPoolPathTools(int32_t capacidad)
{
    LiberaPoolPathTools();
    if (capacidad <= 0) return 1;
    g_Pool.tools.reset(new (std::nothrow) PathTool*[capacidad]());
    if (!g_Pool.tools) return 1;
    g_Pool.capacidad = capacidad;
    g_Pool.existe = 1;
    return 0;
}

void LiberaPoolPathTools()
{
    g_Pool.tools.reset();
    g_Pool.capacidad = g_Pool.cuenta = 0;
    g_Pool.existe = 0;
}

int32_t CreaPathTool(PathTool** salida)
{
    if (!salida || !g_Pool.existe || g_Pool.cuenta >= g_Pool.capacidad) return 1;
    // The used slots are packed from 0, unless a load put a tool back into a slot of its own: then
    // the first free slot is taken.
    int32_t libre = g_Pool.cuenta;
    if (g_Pool.tools[libre]) {
        libre = 0;
        while (g_Pool.tools[libre]) ++libre;
    }
    auto* tool = new (std::nothrow) PathTool;
    if (!tool) return 1;
    g_Pool.tools[libre] = tool;
    tool->PonEnPool(libre);
    ++g_Pool.cuenta;
    *salida = tool;
    return 0;
}

void LiberaPathTool(PathTool** tool)
{
    if (!tool || !*tool) return;
    const int32_t i = GetIndicePathTool(*tool);
    if (i >= 0) {
        // The last used slot moves into the freed one; a tool loaded into a slot of its own may
        // leave the used slots apart, so the last one is searched for.
        g_Pool.tools[i] = nullptr;
        int32_t ultimo = g_Pool.capacidad - 1;
        while (ultimo > i && !g_Pool.tools[ultimo]) --ultimo;
        if (ultimo > i) {
            g_Pool.tools[i] = g_Pool.tools[ultimo];
            g_Pool.tools[ultimo] = nullptr;
            g_Pool.tools[i]->PonEnPool(i);
        }
        --g_Pool.cuenta;
    }
    (*tool)->MarcaLiberada();
    (*tool)->Libera();
    delete *tool;
    *tool = nullptr;
}

int32_t PonPathToolEnPool(int32_t indice, PathTool* tool)
{
    if (!tool || !g_Pool.existe || indice < 0 || indice >= g_Pool.capacidad || g_Pool.tools[indice]) return 1;
    g_Pool.tools[indice] = tool;
    tool->PonEnPool(indice);
    ++g_Pool.cuenta;
    return 0;
}

int32_t GetNumPathTools() { return g_Pool.cuenta; }

PathTool* GetPathTool(int32_t indice)
{
    return g_Pool.existe && indice >= 0 && indice < g_Pool.capacidad ? g_Pool.tools[indice] : nullptr;
}

int32_t GetIndicePathTool(const PathTool* tool)
{
    for (int32_t i = 0; tool && g_Pool.existe && i < g_Pool.capacidad; ++i)
        if (g_Pool.tools[i] == tool) return i;
    return -1;
}

namespace {

template <typename F>
void ParaCadaTool(F f)
{
    for (int32_t i = 0; g_Pool.existe && i < g_Pool.capacidad; ++i)
        if (PathTool* t = g_Pool.tools[i]) f(*t);
}

}  // namespace

void NotificaPathTools(PoligonoMapa* poligono)
{
    ParaCadaTool([&](PathTool& t) { t.Notifica(poligono); });
}

void NotificaPathToolsB(PoligonoMapa* poligono, uint32_t flags)
{
    ParaCadaTool([&](PathTool& t) { t.NotificaB(poligono, flags); });
}

void NotificaPathToolsPuerta(Bicho* puerta)
{
    ParaCadaTool([&](PathTool& t) { t.NotificaPuerta(puerta); });
}

void NotificaPathToolsObjeto(Bicho* escala)
{
    ParaCadaTool([&](PathTool& t) { t.NotificaObjeto(escala); });
}

void NotificaPathToolsBichoQuitado(Bicho* bicho)
{
    NotificaPathToolsPuerta(bicho);
    NotificaPathToolsObjeto(bicho);
}
