#include "Juego/Mundo/MovimientoMundo.h"

#include <algorithm>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/DatosPublicadosMapa.h"
#include "Juego/Mapa/Movilidad.h"
#include "Juego/Motores/PathTool.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/ResultadoRuta.h"

bool EntornoBuscadorMundo::IsPoligonoApto(int32_t clase, const PoligonoMapa* poligono, const FlagsMovimiento* flags,
                                          bool fueraMapa)
{
    return IsPoligonoAptoMovilidad(clase, poligono, flags, false, fueraMapa);
}

bool EntornoBuscadorMundo::IsTransicionApta(int32_t clase, int32_t tipoDesde, const PoligonoMapa* desde,
                                            int32_t tipoHasta, const PoligonoMapa* hasta, int32_t tramo,
                                            const FlagsMovimiento* flags, bool hayBicho, bool fueraMapa)
{
    EnlaceMovilidad enlace;
    enlace.origen = {tipoDesde, const_cast<PoligonoMapa*>(desde)};
    enlace.destino = {tipoHasta, const_cast<PoligonoMapa*>(hasta)};
    enlace.tramo = tramo;
    return IsEnlaceAptoMovilidad(clase, enlace, flags, hayBicho, fueraMapa, false);
}

bool EntornoBuscadorMundo::IsTransicionAguaTierra(const PoligonoMapa* desde, const PoligonoMapa* hasta)
{
    EnlaceMovilidad enlace;
    enlace.origen = {0, const_cast<PoligonoMapa*>(desde)};
    enlace.destino = {0, const_cast<PoligonoMapa*>(hasta)};
    return IsTransicionAguaSomera(enlace);
}

bool EntornoBuscadorMundo::GetTransfer(const PoligonoMapa* poligono, PuntoRuta& destino)
{
    if (!g_Mundo || !g_Mundo->Gestores().GetListaTransfers()) return false;
    const Transfer* t = g_Mundo->Gestores().GetListaTransfers()->BuscaTransfer(poligono);
    if (!t) return false;
    destino.poligono = t->poligonoDestino;
    destino.punto = {t->posicionDestino[0], t->posicionDestino[1], t->posicionDestino[2]};
    return true;
}

Bicho* EntornoBuscadorMundo::GetBichoSobrePoligono(const PoligonoMapa* poligono)
{
    return g_Mundo ? g_Mundo->GetBichoSobrePoligono(poligono) : nullptr;
}

bool EntornoBuscadorMundo::IsPrimerByteLibre(const Bicho* bicho)
{
    const void* datos = bicho ? bicho->GetDatosTipo() : nullptr;
    return datos && *static_cast<const uint8_t*>(datos) == 0;
}

CLista<Bicho*>* EntornoBuscadorMundo::GetMarcasEscala(PoligonoMapa* poligono)
{
    return g_Mundo ? g_Mundo->BuscaAccesosEscala(poligono) : nullptr;
}

bool EntornoBuscadorMundo::LeePuerta(const Bicho* puerta, PuertaRuta& datos)
{
    if (!puerta || puerta->GetTipoCompor() != TIPO_COMPOR_PUERTA || !puerta->GetDatosTipo()) return false;
    const DatosPuerta& d = *static_cast<const DatosPuerta*>(puerta->GetDatosTipo());
    datos = PuertaRuta();
    // A door not yet in the world holds; a padlocked one blocks.
    datos.retenida = d.inutilizada != 0;
    datos.bloqueada = d.candada != 0;
    datos.abierta = d.IsAbierta();
    datos.retencion = d.IsRetenida();
    datos.soloMarcados = d.soloCanijos != 0;
    datos.posicion = puerta->GetPosicion();
    datos.salida = {d.posicionSalida, d.poligonoSalida};
    datos.posiciones[0] = {d.accesoDelante.posicion, d.accesoDelante.poligono};
    datos.posiciones[1] = {d.accesoDetras.posicion, d.accesoDetras.poligono};
    return true;
}

bool EntornoBuscadorMundo::LeeBicho(const Bicho* bicho, BichoRuta& datos)
{
    if (!bicho) return false;
    datos = BichoRuta();
    datos.montado = bicho->GetVehiculo() != nullptr;
    // The kind the search filters on is what the body is doing (walking, swimming, crouched, on a
    // ladder...), not the code of the motor's build.
    datos.tipo = bicho->GetEstadoFisico();
    MovilidadBicho movilidad;
    if (!LeeMovilidad(bicho, movilidad)) return false;
    datos.flags = movilidad.flagsBicho;
    return true;
}

bool EntornoBuscadorMundo::IsVallaEspecial(const Bicho* valla)
{
    const DatosValla* datos = GetDatosValla(valla);
    return datos && datos->especial != 0;
}

bool EntornoBuscadorMundo::LeeMarcaEscala(const Bicho* marca, Vector3D& posicion, uint8_t& lado, Bicho*& escala)
{
    auto* acceso = marca != nullptr ? dynamic_cast<ComporAccesoEscala*>(marca->GetCompor()) : nullptr;
    if (acceso == nullptr || marca->GetTipoCompor() != TIPO_COMPOR_ACCESO_ESCALA) return false;
    posicion = marca->GetPosicion();
    lado = acceso->superior;
    escala = acceso->escala;
    return true;
}

bool EntornoBuscadorMundo::LeeEscala(const Bicho* escala, EscalaRuta& datos)
{
    const ComporEscala* compor = GetComporEscala(escala);
    if (compor == nullptr) return false;
    const RegistroEscalada& e = compor->escalada;
    datos = EscalaRuta();
    datos.longitud = e.altura;
    datos.accesos[0] = {e.puntoArriba, e.poligonoArriba};
    datos.accesos[1] = {e.puntoAbajo, e.poligonoAbajo};
    datos.accesos[2] = {e.destinoSubida.posicion, e.destinoSubida.poligono};
    datos.accesos[3] = {e.destinoBajada.posicion, e.destinoBajada.poligono};
    datos.tramosFinales[0] = e.tramoArriba;
    datos.tramosFinales[1] = e.tramoAbajo;
    datos.ocupada = compor->IsOcupada();
    return true;
}

Bicho* EntornoBuscadorMundo::GetEscalaActual(const Bicho* bicho)
{
    Motor* motor = bicho ? bicho->GetMotor() : nullptr;
    return motor ? motor->GetEscalaActual() : nullptr;
}

bool MovimientoMundo::IsPasajero(Bicho* criatura) { return criatura && criatura->GetVehiculo() != nullptr; }

void MovimientoMundo::ReiniciaResultado(ResultadoRuta* resultado)
{
    if (resultado) resultado->Reinicia();
}

int32_t MovimientoMundo::PreparaParaMundo()
{
    uint32_t mayor = 0;
    for (int32_t i = 0; g_Mundo && i < g_Mundo->GetNumEscenariosMundo(); ++i)
        if (const GeometriaEscenario* g = g_Mundo->GetGeometriaEscenario(i))
            mayor = std::max(mayor, g->GetNumPoligonosTotal());
    const int32_t capacidad = int32_t(std::min<uint32_t>(mayor, 1u << 28) * 2u);
    if (capacidad == 0 || capacidad == buscador.GetCapacidad()) return capacidad == 0 ? 1 : 0;
    return buscador.Inicializa(capacidad);
}

int MovimientoMundo::CompruebaMovimiento(Bicho* criatura, PoligonoMapa* poligonoInicio, const Vector3D& inicio,
                                         const Vector3D& destino, PoligonoMapa* poligonoDestino,
                                         ResultadoRuta* resultado, int32_t clase, int32_t capacidades, void* flags,
                                         int32_t selector, int32_t filtroTipo, float limiteCoste)
{
    PreparaParaMundo();
    return buscador.CompruebaMovimiento(criatura, poligonoInicio, inicio, poligonoDestino, destino, resultado, clase,
                                        uint32_t(capacidades), static_cast<const FlagsMovimiento*>(flags),
                                        uint8_t(selector), filtroTipo != 0, limiteCoste);
}

void NavegacionMundo::NotificaPathToolsB(PoligonoMapa* poligono, uint32_t bits)
{
    ::NotificaPathToolsB(poligono, bits);
}

void NavegacionMundo::NotificaPathTools(PoligonoMapa* poligono) { ::NotificaPathTools(poligono); }
