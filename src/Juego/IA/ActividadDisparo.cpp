// Activity 1, the firearm attack, with the pieces every attack of the soldier shares (the firearm
// chooser, whether he perceives his target, entering combat, drawing the weapon, the target
// tracker); activity 12, firing from where he stands, is in ActividadDisparoSitio.cpp.
//
// Activity 1: an alert soldier turns to his target, aims while warning it (unless he is already
// in combat), fires through his shooter, follows the target when it leaves his sight (to the door
// or window it used, along the search points of the zone it entered, or straight to where it is
// heading) and finally looks around and returns to his routine.
#include <climits>
#include <cmath>
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ServiciosDisparador.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/ConsultasSoldado.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/ZonasPerdidas.h"
#include "Juego/Percepcion/Vista.h"

namespace {

// The states of activity 1.
constexpr int32_t AT_PREPARA = 1;
constexpr int32_t AT_ACERCA = 2;
constexpr int32_t AT_MIRA = 3;
constexpr int32_t AT_ESCONDITE = 4;
constexpr int32_t AT_DISPARA = 5;
constexpr int32_t AT_PASO = 6;
constexpr int32_t AT_AVISA = 7;
constexpr int32_t AT_ESPERA = 8;
constexpr int32_t AT_ZONA = 9;
// The states of activity 12.
constexpr int32_t DS_MIRA = 10;
constexpr int32_t DS_RINDE = 14;

// The flags of activity 1 in the byte it shares with activity 12 (never both at once).
constexpr uint8_t F_CAMBIO_POSTURA = 0x1;
constexpr uint8_t F_ESPERA_ARMA = 0x2;

constexpr int32_t ICONO_AVISTADO = 21;
constexpr int32_t ICONO_BUSCANDO = 22;
constexpr int32_t TICKS_ICONO_AVISTADO = 15;
constexpr int32_t TICKS_ESPERA_SITIO = 100;
constexpr int32_t TICKS_PERDIDO = 30;
constexpr int32_t TICKS_RINDE = 40;
constexpr int32_t GRADOS_ENCARADO = 5;
constexpr float VELOCIDAD_PERSECUCION = 5.5f;
constexpr float DISTANCIA_VIGIA_2 = 160000.0f;
constexpr int32_t TICKS_PREDICCION = 20;
constexpr int32_t EVENTO_FOCO_OBJETIVO = 217;
constexpr int32_t EVENTO_OBJETIVO_EN_ZONA = 224;
// The longest countdowns of activities 8, 25 and 37, for the check of restored arguments.
constexpr int32_t TICKS_BARRIDO_PUESTO = 200;
constexpr int32_t TICKS_POR_DISPARO = 125;
constexpr int32_t TICKS_GOLPE_MAXIMO = 40;
constexpr int32_t TICKS_CUENTA_GOLPE = 100;

constexpr uint32_t SOLICITUD_MIRAR = 2;
constexpr uint32_t SOLICITUD_DISPARO = 146;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;
constexpr uint32_t ACCION_VUELCO = 0x1000;
constexpr uint32_t ACCION_IDO = 0x20;
constexpr uint32_t FUERA_DE_COMBATE = 0x21;
constexpr PalabraEstadoBicho PALABRA_COMBATE = PALABRA_ZONA;
constexpr uint32_t COMBATE_DUENO = 0x4;
constexpr uint32_t TERRENO_CALLADO = 4;

bool Vivo(const Bicho* b) { return b != nullptr && !b->IsEstado(PALABRA_ENTIDAD, FUERA_DE_COMBATE); }

bool EstadoDisparadorOcupado(const Disparador* d)
{
    if (d == nullptr) return false;
    return d->estado == DISPARADOR_DISPARANDO || d->estado == DISPARADOR_ENFUNDANDO ||
           d->estado == DISPARADOR_DESENFUNDANDO;
}

int32_t EstadoMovimiento(const GestorMovimiento* g) { return g != nullptr ? g->GetEstado() : GM_FALLIDO; }
bool MovimientoTerminado(const GestorMovimiento* g)
{
    const int32_t e = EstadoMovimiento(g);
    return e == GM_CONSEGUIDO || e == GM_FALLIDO;
}

PosMundo AMundo(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

// The lost-target zone whose search points the soldier walks when his target is on `poligono`;
// null when none holds it.
const ZonaPerdida* ZonaDePerdida(const PoligonoMapa* poligono, int32_t& indice)
{
    if (g_Mundo == nullptr || poligono == nullptr) return nullptr;
    const ZonasPerdidas* zonas = g_Mundo->Gestores().GetZonasPerdidas().get();
    if (zonas == nullptr || !zonas->GetZonaDePoligono(poligono, indice, *g_Mundo)) return nullptr;
    return zonas->GetZona(indice);
}

const ZonaPerdida* ZonaDePerdida(int32_t indice)
{
    const ZonasPerdidas* zonas = g_Mundo != nullptr ? g_Mundo->Gestores().GetZonasPerdidas().get() : nullptr;
    return zonas != nullptr ? zonas->GetZona(indice) : nullptr;
}

// Point `i` of a lost-target zone on the floor of its scenario; false when there is no such point
// or no floor under it.
bool PuntoDeZona(const ZonaPerdida& zona, int32_t i, PosicionObjetivo& salida)
{
    if (i < 0 || i >= zona.numPuntos || g_Mundo == nullptr) return false;
    const GeometriaEscenario* g = g_Mundo->GetGeometriaEscenario(zona.escenario);
    const PuntoZonaPerdida p = zona.GetPunto(i);
    PoligonoMapa* suelo = g != nullptr ? g->GetPoligonoEnPunto(p.x, p.y) : nullptr;
    salida = {{p.x, p.y, p.z}, suelo};
    return suelo != nullptr;
}

// Whether the scenario of a polygon is an interior (kind 1).
bool IsEnInterior(const PoligonoMapa* poligono)
{
    const Escenario* e = GetEscenarioGrafico(GetEscenarioDePoligono(poligono));
    return e != nullptr && e->tipo == Escenario::TIPO_3D;
}

}  // namespace

// ---- The target tracker -----------------------------------------------------------------------

void RegistraSeguimiento(RegistroObjetivoPos& s, const ReferenciaObjetivo& objetivo)
{
    const PosicionObjetivo& p = objetivo.GetPosicion();
    if (s.bicho != objetivo.GetBicho()) s.palabra = 0;
    s.bicho = objetivo.GetBicho();
    s.pos2 = s.palabra > 0 ? s.pos1 : p;
    s.pos1 = p;
    if (s.palabra < 2) ++s.palabra;
}

void RegistraSeguimientoPos(RegistroObjetivoPos& s, const PosicionObjetivo& p)
{
    s.pos2 = s.palabra > 0 ? s.pos1 : p;
    s.pos1 = p;
    if (s.palabra < 2) ++s.palabra;
}

bool PrediccionSeguimiento(const RegistroObjetivoPos& s, PosicionObjetivo& salida)
{
    if (s.palabra <= 0 || s.pos1.poligono == nullptr) return false;
    salida = s.pos1;
    if (s.palabra < 2) return true;
    const Vector3D& a = s.pos1.posicion;
    const Vector3D& b = s.pos2.posicion;
    const float x = a.x + (a.x - b.x) * TICKS_PREDICCION, y = a.y + (a.y - b.y) * TICKS_PREDICCION;
    if (x == a.x && y == a.y) return true;
    const int32_t escenario = GetEscenarioDePoligono(s.pos1.poligono);
    GeometriaEscenario* geometria =
        g_Mundo != nullptr && escenario >= 0 ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    PoligonoMapa* p = geometria != nullptr ? geometria->BuscaPoligonoVecinoConPunto(s.pos1.poligono, x, y) : nullptr;
    if (p == nullptr) return false;
    salida.posicion = {x, y, a.z};
    salida.poligono = p;
    return true;
}

// ---- Shared pieces ----------------------------------------------------------------------------

bool ComporAlemanScript::VeObjetivo(const ReferenciaObjetivo& objetivo)
{
    if (dueno == nullptr || objetivo.IsVacia()) return false;
    if (conoVision && conoVision->IsObjetivoActual(objetivo)) return true;
    Bicho* b = objetivo.GetBicho();
    if (b != nullptr) {
        if (Vista* vista = dueno->GetVista())
            if (vista->IsBichoEnLista(b) || vista->IsDuenoDummyEnLista(b)) return true;
    }
    if (rol == ROL_FRANCOTIRADOR && francotiradorApuntando && (b == nullptr || b->GetVehiculo() == nullptr))
        return GetServiciosDisparador().IsLineaLibreEntreBichos(dueno, objetivo);
    return false;
}

bool ComporAlemanScript::PuedeDisparar() { return TieneArmaOEnfunda(); }

void ComporAlemanScript::SacaArma()
{
    if (!disparador) return;
    if (!disparador->Desenfunda()) disparador->PonEstadoListo();
}

void ComporAlemanScript::EntraEnCombate()
{
    alertado = 1;
    ticksAlerta = tiempoParaLaCalma;
    if (sentidos) sentidos->PonFlagsAlerta(ALERTA_SOLDADO);
    if (dueno != nullptr) dueno->PonEstado(PALABRA_COMBATE, COMBATE_DUENO);
}

bool ComporAlemanScript::IsDisparadorOcupado() const { return EstadoDisparadorOcupado(disparador.get()); }

void ComporAlemanScript::AvisaFocoAsociado(const ReferenciaObjetivo& objetivo)
{
    if (bichoFoco == nullptr) return;
    ReferenciaObjetivo copia;
    copia.Asigna(objetivo);
    bichoFoco->RecibeEvento(EVENTO_FOCO_OBJETIVO, &copia);
}

bool ComporAlemanScript::IsEnEscenarioDeVentana(const PosicionObjetivo& pos) const
{
    if (dueno == nullptr || dueno->GetVentanaEnUso() == nullptr) return false;
    PosMundo otroLado;
    if (!dueno->GetPosVentanaEnUso(otroLado)) return false;
    const int32_t e = GetEscenarioDePoligono(pos.poligono);
    return e >= 0 && e == GetEscenarioDePoligono(otroLado.poligono);
}

// ---- The firearm chooser ----------------------------------------------------------------------

void ComporAlemanScript::IniciaAtaque(const ReferenciaObjetivo& objetivo)
{
    if (rol == ROL_FRANCOTIRADOR && francotiradorApuntando) {
        IniciaApuntarYDisparar(objetivo);
        return;
    }
    if (rol == ROL_VIGIA && dueno != nullptr) {
        const PosicionObjetivo propia{dueno->GetPosicion(), dueno->GetPoligono()};
        if (DistanciaCuadPosiciones(propia, objetivo.GetPosicion()) > DISTANCIA_VIGIA_2) {
            IniciaActividadSobreObjetivo(24, objetivo);
            return;
        }
        PonModoVista(0);
    }
    if (IsAlerta())
        IniciaAtacar(objetivo);
    else
        IniciaDispararDesdeSitio(objetivo);
}

// ---- Activity 1 -------------------------------------------------------------------------------

void ComporAlemanScript::IniciaAtacar(const ReferenciaObjetivo& objetivo)
{
    // The weapon stays in hand: this start never waits.
    TerminaEstado(1);
    if (sentidos) sentidos->PonFlagsAlerta(ALERTA_ACTIVIDAD);
    Bicho* b = objetivo.GetBicho();
    PonObjetivo(2, b);
    const bool yaAtacaba = bloque.estado == SOLDADO_ACTIVIDAD && (bloque.actividad == 1 || bloque.actividad == 12);
    args.act1.Asigna(objetivo);
    RegistraSeguimiento(args.act1Pos, args.act1);
    args.act1Palabra5 = 0;
    args.act1Byte = 0;
    args.act1Palabras[0] = tiempoApuntandoFijo;
    EmpiezaActividad(1, 0);
    if (!yaAtacaba) {
        PonIcono(ICONO_AVISTADO, TICKS_ICONO_AVISTADO);
        if (alertado == 1) DaLaAlarma(true);
    }
    if (dueno == nullptr) return;
    const PosicionObjetivo& pos = args.act1.GetPosicion();
    if (dueno->GetVentanaEnUso() != nullptr) {
        if (IsEnEscenarioDeVentana(pos)) {
            if (Vivo(b) || b == nullptr)
                DecideDisparo();
            else
                VuelveARutina();
            return;
        }
    } else {
        const int32_t suyo = GetEscenarioDePoligono(pos.poligono);
        if (suyo >= 0 && suyo == GetEscenarioDePoligono(dueno->GetPoligono()) && (b == nullptr || Vivo(b))) {
            DecideDisparo();
            return;
        }
    }
    Acercarse(false, false);
}

void ComporAlemanScript::SaleEstadoAtacar(int32_t siguiente)
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    Bicho* b = args.act1.GetBicho();
    switch (bloque.faseActividad) {
    case AT_PREPARA:
    case AT_ESPERA:
        if (dueno != nullptr) dueno->SetMotorEvitaBichos(1);
        break;
    case AT_ESCONDITE:
        args.act1Bicho2 = nullptr;
        args.act1Palabras67[0] = 0;
        break;
    case AT_DISPARA:
        if (dueno != nullptr) dueno->SetMotorEvitaBichos(1);
        QuitaObjetivo(0, b);
        if (siguiente != AT_DISPARA && dueno != nullptr) dueno->DesactivaFlasheo();
        break;
    case AT_AVISA:
        if (dueno != nullptr) dueno->SetMotorEvitaBichos(1);
        QuitaObjetivo(1, b);
        args.act1Palabras[0] = tiempoApuntandoFijo;
        QuitaIcono();
        break;
    default: break;
    }
    if (siguiente == 0) {
        QuitaObjetivo(2, b);
        if (sentidos) sentidos->QuitaFlagsAlerta(ALERTA_ACTIVIDAD);
        QuitaIcono();
    }
}

// Kneels at a low window, draws in a window posture without a window, or watches the target;
// false (the activity abandoned) when the target cannot be watched.
bool ComporAlemanScript::PreparaPunteria()
{
    args.act1Byte &= uint8_t(~(F_CAMBIO_POSTURA | F_ESPERA_ARMA));
    const EstadoLogico* logico = dueno != nullptr ? dueno->GetEstadoLogico() : nullptr;
    const PosicionObjetivo& pos = args.act1.GetPosicion();
    if (logico != nullptr && logico->IsEnVentana()) {
        if (IsEnMiEscenario(pos)) {
            if (gestorMovimiento) gestorMovimiento->CambiaEstadoLogico(EL_ARRODILLADO, nullptr);
            args.act1Byte |= F_CAMBIO_POSTURA;
            return true;
        }
        if (dueno->GetVentanaEnUso() == nullptr) {
            SacaArma();
            args.act1Byte |= F_ESPERA_ARMA;
            return true;
        }
    }
    if (pos.poligono == nullptr || !IsEnMiEscenario(pos)) {
        AbandonaActividad();
        return false;
    }
    if (conoVision) conoVision->MiraAObjetivo(args.act1, SOLICITUD_MIRAR);
    return true;
}

void ComporAlemanScript::DecideDisparo()
{
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (dueno != nullptr && AnguloAObjetivo(dueno, args.act1, GRADOS_ENCARADO)) {
        if (!PreparaPunteria()) return;
        if (!VeObjetivo(args.act1))
            Acercarse(false, false);
        else if (alertado == 1)
            Dispara();
        else
            Avisa();
        return;
    }
    SaleEstadoAtacar(AT_PREPARA);
    PonFase(AT_PREPARA);
    if (dueno != nullptr) dueno->SetMotorEvitaBichos(0);
    PreparaPunteria();
}

void ComporAlemanScript::Acercarse(bool sinZona, bool mantienePunto)
{
    Bicho* b = args.act1.GetBicho();
    if (b != nullptr && b->IsEstado(PALABRA_ACCION, ACCION_IDO)) {
        VuelveARutina();
        return;
    }
    if (dueno == nullptr) return;
    dueno->SetMotorEvitaBichos(1);
    // A target on a transfer's threshold is followed to where the transfer leads.
    PoligonoMapa* suelo = args.act1.GetPosicion().poligono;
    if (suelo != nullptr && (suelo->flags & POLIGONO_AUTOTRANSFER_PEATONES) && g_Mundo != nullptr) {
        ListaTransfers* transfers = g_Mundo->Gestores().GetListaTransfers().get();
        if (const Transfer* t = transfers != nullptr ? transfers->BuscaTransfer(suelo) : nullptr) {
            if (t->poligonoDestino != nullptr) {
                const PosicionObjetivo destino{{t->posicionDestino[0], t->posicionDestino[1], t->posicionDestino[2]},
                                               t->poligonoDestino};
                args.act1.SetBichoEnPosicion(b, destino);
                RegistraSeguimientoPos(args.act1Pos, destino);
            }
        }
    }
    if (!sinZona) {
        int32_t indice = -1;
        if (const ZonaPerdida* zona = ZonaDePerdida(args.act1.GetPosicion().poligono, indice)) {
            SaleEstadoAtacar(AT_ZONA);
            PonFase(AT_ZONA);
            args.act1Palabras[2] = indice;
            args.act1Palabras[3] = 0;
            PosicionObjetivo punto;
            if (zona->numPuntos <= 0) {
                MiraAlrededor();
            } else if (PuntoDeZona(*zona, 0, punto) && gestorMovimiento) {
                gestorMovimiento->IrAPosicion(AMundo(punto), VELOCIDAD_PERSECUCION, 1, 0, 1, 7, 75);
            }
            return;
        }
    }
    SaleEstadoAtacar(AT_ACERCA);
    PonFase(AT_ACERCA);
    PosicionObjetivo prediccion;
    if (!mantienePunto && b != nullptr && PrediccionSeguimiento(args.act1Pos, prediccion)) {
        if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
        if (gestorMovimiento &&
            !gestorMovimiento->IrAPosicion(AMundo(prediccion), VELOCIDAD_PERSECUCION, 1, 0, 1, 7, 75))
            return;
    }
    if (!IrA(args.act1.GetPosicion(), VELOCIDAD_PERSECUCION, true, 0, true, true)) return;
    EsperaEnSitio();
}

// The next search point of the lost-target zone walked in state 9; looks around when none is left.
void ComporAlemanScript::SiguientePuntoZona()
{
    const ZonaPerdida* zona = ZonaDePerdida(args.act1Palabras[2]);
    PosicionObjetivo punto;
    while (zona != nullptr && ++args.act1Palabras[3] < zona->numPuntos) {
        if (PuntoDeZona(*zona, args.act1Palabras[3], punto) && IrA(punto, VELOCIDAD_PERSECUCION, true, 0, true, true))
            return;
    }
    MiraAlrededor();
}

bool ComporAlemanScript::IrA(const PosicionObjetivo& pos, float velocidad, bool corre, int32_t postura, bool exacto,
                             bool variante)
{
    if (dueno == nullptr || !gestorMovimiento) return false;
    if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
    const uint32_t opciones = exacto && variante ? 75u : 64u + (exacto ? 1u : 0u) + (variante ? 2u : 0u);
    return !gestorMovimiento->IrAPosicion(AMundo(pos), velocidad, corre ? 1 : 0, postura, 1, 7, opciones);
}

void ComporAlemanScript::EsperaEnSitio()
{
    SaleEstadoAtacar(AT_ESPERA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonFase(AT_ESPERA);
    args.act1Palabras[1] = TICKS_ESPERA_SITIO;
    args.act1Byte &= uint8_t(~(F_CAMBIO_POSTURA | F_ESPERA_ARMA));
    if (dueno != nullptr) dueno->SetMotorEvitaBichos(0);
    PreparaPunteria();
}

void ComporAlemanScript::Dispara()
{
    SaleEstadoAtacar(AT_DISPARA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonFase(AT_DISPARA);
    Bicho* b = args.act1.GetBicho();
    PonObjetivo(0, b);
    EntraEnCombate();
    if (IsEnMiEscenario(args.act1.GetPosicion()) && conoVision) conoVision->MiraAObjetivo(args.act1, SOLICITUD_DISPARO);
    if (dueno != nullptr) dueno->SetMotorEvitaBichos(0);
    if (disparador) {
        if (disparador->desenfundado != 1) {
            if (disparador->estado != DISPARADOR_DESENFUNDANDO) SacaArma();
            args.act1Byte |= F_ESPERA_ARMA;
        } else {
            DisparaAlObjetivo(args.act1);
        }
    }
    if (dueno != nullptr) {
        dueno->PonEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
        dueno->ActivaFlasheo();
    }
}

// A gunner whose target suits his emplacement takes it; anyone else fires.
void ComporAlemanScript::DisparaAlObjetivo(const ReferenciaObjetivo& objetivo)
{
    if (rol == ROL_CONDUCTOR_ARMA_ESTATICA && EvaluaObjetivoArma(objetivo.GetBicho()) == 1) {
        IniciaActividadEnPosicion(30, objetivo.GetPosicion());
        return;
    }
    if (disparador) disparador->DisparaAObjetivo(objetivo);
}

void ComporAlemanScript::Avisa()
{
    SaleEstadoAtacar(AT_AVISA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonFase(AT_AVISA);
    if (dueno == nullptr) return;
    dueno->SetMotorEvitaBichos(0);
    dueno->PonEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (GetMallaMapa().GetTipoTerreno(dueno->GetPoligono()) != TERRENO_CALLADO) Grita(VOZ_AVISO);
    args.act1Palabras[0] = tiempoApuntandoFijo;
    Bicho* b = args.act1.GetBicho();
    PonObjetivo(1, b);
    const PosicionObjetivo& pos = args.act1.GetPosicion();
    if (pos.poligono == nullptr || !IsEnMiEscenario(pos)) {
        AbandonaActividad();
        return;
    }
    if (rol == ROL_CONDUCTOR_ARMA_ESTATICA && EvaluaObjetivoArma(b) == 1) {
        IniciaActividadEnPosicion(30, pos);
        return;
    }
    if (b != nullptr) AvisaZonaDelObjetivo(b, pos.poligono);
    SacaArma();
    args.act1Byte |= F_ESPERA_ARMA;
    if (conoVision) conoVision->MiraAObjetivo(args.act1, SOLICITUD_MIRAR);
}

// The objects of the mission zone the warned target stands in are told of it (event 224), in the
// zone's order, while each answers with another bicho than the target.
void ComporAlemanScript::AvisaZonaDelObjetivo(Bicho* objetivo, const PoligonoMapa* poligono)
{
    Intendencia* intendencia = GetIntendenciaEnCurso();
    const ListaZonasMapa* zonas = intendencia != nullptr ? intendencia->GetZonas() : nullptr;
    const int32_t zona = zonas != nullptr && poligono != nullptr ? zonas->BuscaZonaEnesima(poligono, 1) : -1;
    const std::vector<void*>* objetos = zona >= 0 ? zonas->GetObjetos(zona) : nullptr;
    if (objetos == nullptr) return;
    // A copy: an object told may leave the zone's list.
    const std::vector<void*> copia = *objetos;
    for (void* o : copia) {
        ObjetivoEnZona aviso{objetivo, nullptr};
        // Only patrols put themselves in a zone's list.
        static_cast<EntePatrulla*>(o)->RecibeEvento(EVENTO_OBJETIVO_EN_ZONA, &aviso);
        if (aviso.respuesta == nullptr || aviso.respuesta == objetivo) break;
    }
}

void ComporAlemanScript::VaAPaso(Bicho* paso)
{
    SaleEstadoAtacar(AT_PASO);
    PonFase(AT_PASO);
    if (dueno == nullptr) return;
    dueno->SetMotorEvitaBichos(1);
    args.act1Bicho = paso;
    if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
    if (gestorMovimiento) gestorMovimiento->IrABicho(paso, VELOCIDAD_PERSECUCION, 1, 0, 1, 7, 75);
}

void ComporAlemanScript::SigueAPaso(Bicho* paso)
{
    if (paso->GetTipoCompor() == TIPO_COMPOR_VENTANA) {
        // Out of an interior he goes round to where the window lets out; inside one he walks up to
        // the target's own point.
        const DatosVentana* ventana = DatosDeVentana(paso);
        if (IsEnInterior(dueno != nullptr ? dueno->GetPoligono() : nullptr) || ventana == nullptr ||
            ventana->salida.poligono == nullptr) {
            Acercarse(false, false);
            return;
        }
        const PosMundo& fuera = ventana->salida;
        args.act1.SetBichoEnPosicion(args.act1.GetBicho(), {{fuera.x, fuera.y, fuera.z}, fuera.poligono});
        Acercarse(false, true);
        return;
    }
    const auto* puerta =
        paso->GetTipoCompor() == TIPO_COMPOR_PUERTA ? static_cast<const DatosPuerta*>(paso->GetDatosTipo()) : nullptr;
    if (puerta == nullptr || !puerta->bloqueada) VaAPaso(paso);
}

void ComporAlemanScript::MiraAlrededor()
{
    if (dueno != nullptr) dueno->SetMotorEvitaBichos(1);
    SaleEstadoAtacar(AT_MIRA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonFase(AT_MIRA);
    if (conoVision) conoVision->PonEstadoFijo();
    PonIcono(ICONO_BUSCANDO, -1);
}

// The target's own stimulus refreshes it; true when the tick must stop.
bool ComporAlemanScript::LeeEstimuloAtacar(bool& reacciona)
{
    reacciona = false;
    if (!sentidos || sentidos->cola.IsVacia()) return false;
    Estimulo e;
    sentidos->cola.CopiaFrente(e);
    const bool ocupado = IsDisparadorOcupado();
    const int32_t fase = bloque.faseActividad;
    const bool acercandose = fase == AT_ACERCA || fase == AT_MIRA || fase == AT_ESCONDITE || fase == AT_PASO;
    const bool persiguiendo = acercandose || fase == AT_ZONA;
    Bicho* suyo = e.objetivo.GetBicho();
    Bicho* objetivo = args.act1.GetBicho();
    auto refresca = [&] {
        args.act1.Asigna(e.objetivo);
        RegistraSeguimiento(args.act1Pos, args.act1);
        args.act1Palabra5 = 0;
    };
    switch (e.tipo) {
    case 1:
        if (suyo != nullptr && suyo == objetivo) {
            QuitaIcono();
            VuelveARutina();
            return true;
        }
        return false;
    case 3:
        if (ocupado) {
            reacciona = true;
            return false;
        }
        if (!e.objetivo.IsVacia()) {
            IniciaActividadSobreObjetivo(10, e.objetivo);
            return true;
        }
        return false;
    case 4:
    case 6:
    case 7:
    case 8:
        if (fase == AT_PREPARA || fase == AT_DISPARA || fase == AT_AVISA) {
            if (suyo != nullptr && suyo == objetivo) {
                refresca();
            } else if (!ocupado && suyo != nullptr) {
                AtacaObjetivo(e.objetivo);
                return true;
            }
        } else if (!ocupado && Vivo(suyo)) {
            AtacaObjetivo(e.objetivo);
            return true;
        }
        return false;
    case 19:
    case 20:
    case 21:
    case 23:
    case 24:
        if (Vivo(suyo) && suyo == objetivo && persiguiendo) {
            refresca();
            if (!ocupado) {
                IniciaAtacar(args.act1);
                return true;
            }
        }
        return false;
    case 25:
        if (!ocupado && Vivo(suyo)) {
            if (suyo == objetivo) {
                refresca();
                // What a soldier chasing should do here is not settled: the tick ends unchanged.
                return persiguiendo;
            }
            AtacaObjetivo(e.objetivo);
            return true;
        }
        return false;
    case 27:
    case 28:
        if (Vivo(suyo) && suyo == objetivo) {
            args.act1.SetBichoEnPosicion(suyo, e.posicion.poligono != nullptr ? e.posicion : e.objetivo.GetPosicion());
            RegistraSeguimiento(args.act1Pos, args.act1);
            args.act1Palabra5 = 0;
            if (acercandose) Acercarse(true, false);
        }
        return false;
    case 30:
    case 31:
    case 35:
    case 36:
        if (ocupado) return false;
        VuelveARutina();
        return true;
    case 34:
        if (acercandose) {
            args.act1.SetBichoEnPosicion(objetivo, e.posicion);
            Acercarse(false, true);
        }
        return false;
    default: reacciona = true; return false;
    }
}

// Waits for a drawn weapon or a finished kneel; false while waiting. Then gives up on a target
// without a sector or out of his scenario, or watches it.
bool ComporAlemanScript::EsperaArmaOPostura()
{
    if (args.act1Byte & F_ESPERA_ARMA) {
        if (!disparador || disparador->estado != DISPARADOR_LISTO) return false;
        args.act1Byte &= uint8_t(~F_ESPERA_ARMA);
    } else if (args.act1Byte & F_CAMBIO_POSTURA) {
        if (EstadoMovimiento(gestorMovimiento.get()) == GM_EN_CURSO) return false;
        args.act1Byte &= uint8_t(~F_CAMBIO_POSTURA);
    }
    const PosicionObjetivo& pos = args.act1.GetPosicion();
    if (pos.poligono == nullptr || !IsEnMiEscenario(pos)) {
        VuelveARutina();
        return false;
    }
    if (conoVision) conoVision->MiraAObjetivo(args.act1, SOLICITUD_MIRAR);
    return true;
}

void ComporAlemanScript::ActualizaAtacar()
{
    ++args.act1Palabra5;
    bool reacciona = false;
    const int32_t actividad = bloque.actividad;
    const bool para = LeeEstimuloAtacar(reacciona);
    if (bloque.estado != SOLDADO_ACTIVIDAD || bloque.actividad != actividad) return;
    if (reacciona && !IsDisparadorOcupado() && ReaccionaAEstimulo(false)) return;
    if (para) return;
    if (bloque.estado != SOLDADO_ACTIVIDAD || bloque.actividad != 1) return;

    Bicho* b = args.act1.GetBicho();
    const bool ve = VeObjetivo(args.act1);
    const int32_t fase = bloque.faseActividad;
    if (!ve && sentidos && fase != AT_PASO && b != nullptr) {
        if (Bicho* paso = sentidos->BuscaPasoUsadoPor(b)) {
            SigueAPaso(paso);
            return;
        }
    }
    if (!ve && b != nullptr && b->GetVehiculo() != nullptr && b->GetPoligono() == nullptr) {
        if (disparador) disparador->Cancela();
        args.act1.SetBicho(b->GetVehiculo());
        DecideDisparo();
        return;
    }
    if (b != nullptr && b->IsEstado(PALABRA_ACCION, ACCION_VUELCO)) {
        if (disparador) disparador->Cancela();
        IniciaActividadConReferencia(14, args.act1);
        return;
    }
    if (!ve && sentidos && fase != AT_PASO && b != nullptr) {
        if (Bicho* refugio = sentidos->BuscaEscondrijoCon(b)) {
            if (disparador) disparador->Cancela();
            args.act1.SetBicho(refugio);
            DecideDisparo();
            return;
        }
    }

    switch (fase) {
    case AT_PREPARA:
        if (args.act1Byte & (F_ESPERA_ARMA | F_CAMBIO_POSTURA)) {
            EsperaArmaOPostura();
            return;
        }
        if (conoVision && conoVision->GetTipoEstado() == 0) return;
        if (!Vivo(b) && b != nullptr) {
            Acercarse(false, false);
            return;
        }
        if (!ve) {
            Acercarse(false, false);
            return;
        }
        args.act1.ActualizaPosiciones();
        RegistraSeguimiento(args.act1Pos, args.act1);
        args.act1Palabra5 = 0;
        if (alertado == 1)
            Dispara();
        else
            Avisa();
        return;
    case AT_ACERCA: {
        const int32_t e = EstadoMovimiento(gestorMovimiento.get());
        if (e == GM_FALLIDO) {
            if (Intendencia* intendencia = GetIntendenciaEnCurso()) {
                const PosMundo pos = AMundo(args.act1.GetPosicion());
                intendencia->NotificaEvento(b, &pos);
            }
            MiraAlrededor();
        } else if (e == GM_CONSEGUIDO) {
            MiraAlrededor();
        }
        return;
    }
    case AT_MIRA:
        if (!conoVision || conoVision->GetTipoEstado() != 0) {
            VuelveARutina();
            QuitaIcono();
        }
        return;
    case AT_ESCONDITE:
    case AT_PASO:
        if (MovimientoTerminado(gestorMovimiento.get())) MiraAlrededor();
        return;
    case AT_ZONA:
        if (MovimientoTerminado(gestorMovimiento.get())) SiguientePuntoZona();
        return;
    case AT_DISPARA:
        if (args.act1Byte & F_ESPERA_ARMA) {
            if (!disparador || disparador->estado != DISPARADOR_LISTO) return;
            args.act1Byte &= uint8_t(~F_ESPERA_ARMA);
            if (ve)
                DisparaAlObjetivo(args.act1);
            else
                Acercarse(false, false);
            return;
        }
        if (disparador && disparador->estado != DISPARADOR_REPOSO && disparador->estado != DISPARADOR_LISTO &&
            disparador->estado != DISPARADOR_OBJETIVO_PERDIDO)
            return;
        if (!PuedeDisparar()) return;
        if (b != nullptr && !Vivo(b)) {
            MiraAlrededor();
            return;
        }
        if (disparador) disparador->AvanzaModoRafaga();
        if (ve)
            Dispara();
        else
            Acercarse(false, false);
        return;
    case AT_AVISA:
        if (args.act1Palabras[0] > 0) {
            --args.act1Palabras[0];
            const int32_t icono =
                tiempoApuntandoFijo > 0 ? int32_t(float(args.act1Palabras[0]) / float(tiempoApuntandoFijo) * 20.0f) : 0;
            PonIcono(icono, -1);
            if (args.act1Palabras[0] == 0) {
                EntraEnCombate();
                QuitaIcono();
            }
        }
        if (!(args.act1Byte & F_ESPERA_ARMA)) {
            if (alertado == 1) {
                EntraEnCombate();
                if (b != nullptr && !Vivo(b))
                    Acercarse(false, false);
                else
                    DecideDisparo();
            } else if (!ve) {
                QuitaIcono();
                EntraEnCombate();
            }
        } else if (EsperaArmaOPostura()) {
            args.act1Byte &= uint8_t(~F_ESPERA_ARMA);
        }
        if (alertado == 1) DaLaAlarma(true);
        return;
    case AT_ESPERA:
        if (args.act1Byte & (F_ESPERA_ARMA | F_CAMBIO_POSTURA)) {
            if (EsperaArmaOPostura()) args.act1Palabras[1] = TICKS_ESPERA_SITIO;
            return;
        }
        if (--args.act1Palabras[1] <= 0) VuelveARutina();
        return;
    default: return;
    }
}

// ---- Restored arguments -----------------------------------------------------------------------

bool ComporAlemanScript::IsArgumentosAtaqueValidos() const
{
    const Argumentos& a = args;
    auto en = [](int32_t v, int32_t minimo, int32_t maximo) { return v >= minimo && v <= maximo; };
    const int32_t apuntado = tiempoApuntandoFijo > 0 ? tiempoApuntandoFijo : 0;
    int32_t golpe[3];
    static_assert(sizeof golpe == sizeof a.act37Datos);
    std::memcpy(golpe, a.act37Datos, sizeof golpe);
    const int32_t entreGolpes =
        ticksEntreGolpesJaimito > TICKS_GOLPE_MAXIMO ? ticksEntreGolpesJaimito : TICKS_GOLPE_MAXIMO;
    if (!en(a.act1Palabra5, 0, INT32_MAX) || !en(a.act1Palabras[0], 0, apuntado) ||
        !en(a.act1Palabras[1], 0, TICKS_ESPERA_SITIO) || a.act1Byte > 0x1f || !en(a.act12Palabra, 0, TICKS_RINDE) ||
        !en(a.act8Palabra, 0, TICKS_BARRIDO_PUESTO) || !en(a.act25Palabras[0], 0, TICKS_POR_DISPARO) ||
        !en(a.act25Palabras[1], 0, TICKS_PERDIDO) || a.act25Byte > 0x3f || !en(golpe[1], -1, entreGolpes) ||
        !en(golpe[2], 0, apuntado > TICKS_CUENTA_GOLPE ? apuntado : TICKS_CUENTA_GOLPE))
        return false;
    if (bloque.estado != SOLDADO_ACTIVIDAD) return true;
    const int32_t f = bloque.faseActividad;
    switch (bloque.actividad) {
    // The zone walked in state 9 is looked up again when used; a point past its end ends the walk.
    case 1:
        return en(f, 0, AT_ZONA) &&
               (f != AT_ZONA || (en(a.act1Palabras[2], 0, 65535) && en(a.act1Palabras[3], 0, 65535)));
    case 12: return f == 0 || en(f, DS_MIRA, DS_RINDE);
    case 8: return f == 0 || f == 35 || f == 36;
    case 25: return f == 0 || en(f, 15, 19);
    case 37: return f == 0 || en(f, 127, 132);
    default: return true;
    }
}
