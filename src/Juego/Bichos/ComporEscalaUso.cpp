// The ladder in use: its events (dropped, taken, used, set against an edge, hung from a window,
// set up, taken down, cancelled), the four timed operations that play its unrolling animation,
// its status text, its link to the world's edges and the access points it makes at its
// destinations.
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/ApoyoTramo.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/EscalasMundoEnCurso.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/Escala.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "Juego/Registros/Registros.h"

namespace {

constexpr uint32_t CUARTO_DE_VUELTA = 0x40000000u;
constexpr float FRENTE_ARRIBA = 10.0f;
constexpr float FRENTE_ABAJO = 12.0f;
constexpr float BAJO_CIMA_SALIDA = 50.0f;
// A top floor that is a strip nobody stands on: the ladder's top lies this much higher, and the
// climber steps this far beyond the strip's edge.
constexpr float ALTO_FRANJA = 24.83f;
constexpr float PASO_FRANJA = 22.14f;
constexpr float ALCANCE_FRANJA = 1000.0f;
// Where a ladder standing against an edge stands off it.
constexpr float SEPARACION_PIE = 0.01f;
// The height at which a ladder shows every frame but the last.
constexpr float ALTURA_TODOS_LOS_FRAMES = 817.63f;
constexpr float INVERSA_ALTURA_FRAMES = 0.0012230471f;
constexpr float FRAMES_POR_SABANA = 0.104166664f;
// A window's hanging point lies this far above its outer point.
constexpr float ALTO_VENTANA = 50.0f;
constexpr int32_t GEL_REPOSO = 20;
constexpr int32_t RADIO_ACCESO = 10;
constexpr uint8_t COLOR_FLASH[3] = {64, 80, 160};
constexpr int32_t TIPO_VENTANA = 1;

int32_t Desenrollar() { return GetIndiceAnimacion("DESENROLLAR"); }

using apoyo_tramo::BuscaTransitable;
using apoyo_tramo::En;
using apoyo_tramo::NormalInterior;

float Cruz(Punto2D o, Punto2D a, Punto2D b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The first edge of `a` whose neighbour is `b`; else the edge of `a` the line from `desde` toward
// `hacia` leaves it by; null when that fails too.
TramoPoligono* BuscaTramoHacia(PoligonoMapa* a, PoligonoMapa* b, const Vector3D& desde, const Vector3D& hacia)
{
    for (uint16_t i = 0; i < a->numTramos; ++i) {
        TramoPoligono& t = a->tramos[i];
        if (t.gemelo != nullptr && t.gemelo->poligono == b) return &t;
    }
    TramoPoligono* tramo = nullptr;
    a->CruceRecta({desde.x, desde.y}, {hacia.x - desde.x, hacia.y - desde.y}, &tramo);
    return tramo;
}

}  // namespace

ComporEscala::~ComporEscala()
{
    LiberaZonas();
    DestruyeBase();
}

uint8_t ComporEscala::Libera()
{
    LiberaZonas();
    return Compor::Libera();
}

void ComporEscala::LiberaZonas()
{
    delete zonaSubida;
    delete zonaBajada;
    zonaSubida = zonaBajada = nullptr;
}

bool ComporEscala::IsEnlazable() const
{
    const RegistroEscalada& e = escalada;
    // A portable ladder keeps its edges after it is taken down, and an automatic one is rolled
    // up until used: each is a passage only while it stands.
    const bool puesta = e.portatil != 0     ? e.desplegada != 0 && estado != RECOGIENDO
                        : e.automatica != 0 ? activada != 0 && e.desplegada != 0
                                            : activada != 0;
    return puesta && e.sujeta == 0 && (e.sabana == 0 || e.llegaAlSuelo != 0) && e.accesoEscotilla == 0;
}

void ComporEscala::Conecta()
{
    PublicaRegistro();
    if (dueno != nullptr) ConectaEscalaMundo(dueno);
}

void ComporEscala::Desconecta()
{
    if (dueno != nullptr) DesconectaEscalaMundo(dueno);
}

void ComporEscala::AplicaOrden()
{
    if (escalada.dibujarNoPreferente != 0 && dueno != nullptr && dueno->GetAnimador() != nullptr)
        dueno->GetAnimador()->AplicaCambioOrden();
}

void ComporEscala::AvisaOperador()
{
    Bicho* quien = operador;
    operador = nullptr;
    if (quien != nullptr) quien->RecibeEvento(EVENTO_FIN_OPERACION, nullptr);
}

// A set-up, a taking down or a cancel is over: the animation stops, the character who asked is
// told, and the ladder rests out of the ticked list.
void ComporEscala::TerminaOperacion()
{
    dueno->QuitaAnimacion();
    AvisaOperador();
    estado = REPOSO;
    QuitaBichoListasMundo(dueno, LISTA_EJEC);
}

void ComporEscala::AjustaZona()
{
    if (dueno == nullptr) return;
    // The zone reads the published record: it is brought up to date first.
    PublicaRegistro();
    FormaVolumen* zona = dueno->GetZonaSeleccion();
    if (zona != nullptr && zona->GetTipo() == FORMA_ESCALA) static_cast<Escala*>(zona)->SetEscala(dueno);
    dueno->ActualizaZonaSeleccion();
}

// ---- Entering the world -------------------------------------------------------------------------

void ComporEscala::PostActualiza()
{
    RegistroEscalada& e = escalada;
    if (dueno == nullptr) return;
    if (e.portatil != 0) {
        PoseEnrollada();
    } else if (e.accesoEscotilla != 0) {
        // No floors of its own: it leads from one destination to the other.
        e.posAnimCima = puntoAlto;
        e.altura = e.alturaPie = puntoAlto.z - puntoBajo.z + 22.0f;
        e.posAnimBase = puntoBajo;
        e.puntoAbajo = puntoBajo;
        e.puntoArriba = puntoAlto;
        if (e.destinoSubida.poligono != nullptr) {
            e.puntoSalidaSubida = {e.puntoAbajo.x, e.puntoAbajo.y, e.altura - BAJO_CIMA_SALIDA + e.puntoAbajo.z};
            CreaAcceso(true, e.destinoSubida, zonaSubida);
        }
        e.poligonoArriba = e.destinoSubida.poligono;
        e.poligonoAbajo = e.destinoBajada.poligono;
        const auto tramoHacia = [](const DestinoEscala& d) -> TramoPoligono* {
            if (d.poligono == nullptr) return nullptr;
            const float rumbo = float(d.angulo) * (3.14159265f / 2147483648.0f);
            TramoPoligono* t = nullptr;
            d.poligono->CruceRecta({d.posicion.x, d.posicion.y}, {std::cos(rumbo), std::sin(rumbo)}, &t);
            return t;
        };
        e.tramoArriba = tramoHacia(e.destinoSubida);
        e.tramoAbajo = tramoHacia(e.destinoBajada);
        Desconecta();
        PublicaRegistro();
    } else {
        ColocaFija();
    }
    if (e.accesoEscotilla == 0) {
        AjustaZona();
        if (e.portatil == 0) {
            if (IsEnlazable()) Conecta();
            if (activada != 0 && e.destinoSubida.poligono != nullptr) CreaAcceso(true, e.destinoSubida, zonaSubida);
            if (activada != 0 && e.destinoBajada.poligono != nullptr) CreaAcceso(false, e.destinoBajada, zonaBajada);
        }
    }
    if (e.destinoSubida.poligono != nullptr || e.destinoBajada.poligono != nullptr) dueno->CreaSiluetaFlash();
    if (e.sabana != 0 && e.desplegada == 0) {
        const int32_t maximo = GetMaxFusionables(TIPO_ESCALA_SABANA);
        if (maximo > 0 && e.numUnidades > uint32_t(maximo)) e.numUnidades = uint32_t(maximo);
        if (e.numUnidades < 1) e.numUnidades = 1;
    }
    if (e.sabana != 0 && e.enCama != 0) {
        QuitaBichoListasMundo(dueno, LISTA_SELE);
        AnadeBichoListasMundoEnCurso(dueno, LISTA_SELP);
        if (dueno->GetAnimador() != nullptr) dueno->GetAnimador()->SetActivo(false);
    }
}

void ComporEscala::ColocaFija()
{
    RegistroEscalada& e = escalada;
    const int32_t escena = dueno->GetEscenario();
    e.poligonoArriba = GetPoligonoBajoPuntoMundo(escena, puntoAlto);
    e.poligonoAbajo = GetPoligonoBajoPuntoMundo(escena, puntoBajo);
    if (e.poligonoArriba == nullptr || e.poligonoAbajo == nullptr) {
        activada = 0;
        PublicaRegistro();
        return;
    }
    if ((e.poligonoArriba->flags & POLIGONO_SECTOR_VALLA) != 0 && GetTipo() == TIPO_ESCALA_FIJA && e.automatica == 0) {
        e.tramoArriba = BuscaTramoHacia(e.poligonoArriba, e.poligonoAbajo, puntoAlto, puntoBajo);
        e.tramoAbajo = BuscaTramoHacia(e.poligonoAbajo, e.poligonoArriba, puntoBajo, puntoAlto);
        if (e.tramoArriba != nullptr) {
            const TramoPoligono& t = *e.tramoArriba;
            Punto2D p;
            const float s =
                ProyectaPuntoEnSegmento({dueno->GetPosicion().x, dueno->GetPosicion().y}, *t.origen, *t.destino, p);
            ApoyaEnTramo(e.tramoArriba, {p.x, p.y, t.zOrigen + (t.zDestino - t.zOrigen) * s}, false);
            e.altura = e.puntoArriba.z - e.puntoAbajo.z;
        }
    } else {
        ColocaEntrePuntos();
    }
    if (e.automatica != 0) ColocaAutomatica();
    PublicaRegistro();
}

void ComporEscala::ColocaEntrePuntos()
{
    RegistroEscalada& e = escalada;
    e.tramoArriba = BuscaTramoHacia(e.poligonoArriba, e.poligonoAbajo, puntoAlto, puntoBajo);
    e.tramoAbajo = BuscaTramoHacia(e.poligonoAbajo, e.poligonoArriba, puntoBajo, puntoAlto);
    if (e.tramoArriba == nullptr || e.tramoAbajo == nullptr) return;
    // Where the segment from the foot to the top crosses the bottom edge's line, inside both.
    const TramoPoligono& t = *e.tramoAbajo;
    const Punto2D a{puntoBajo.x, puntoBajo.y}, b{puntoAlto.x, puntoAlto.y};
    const Punto2D c = *t.origen, d = *t.destino;
    const float ca = Cruz(c, d, a), cb = Cruz(c, d, b), cc = Cruz(a, b, c), cd = Cruz(a, b, d);
    if ((ca > 0.0f) == (cb > 0.0f) || (cc > 0.0f) == (cd > 0.0f) || ca == cb) return;
    const float s = ca / (ca - cb);
    float px = a.x + (b.x - a.x) * s, py = a.y + (b.y - a.y) * s;
    e.poligonoAbajo->AcercaAlCentro(px, py);
    const Punto2D pie{px, py};
    const uint32_t rumboTramo = AnguloBinarioDe(d.x - c.x, d.y - c.y);
    dueno->SetPosicion(En(e.poligonoAbajo, px, py), e.poligonoAbajo, rumboTramo + CUARTO_DE_VUELTA);
    const Punto2D abajo = GetPuntoFrenteTramo(t, pie, FRENTE_ABAJO);
    const Punto2D arriba = GetPuntoFrenteTramo(*e.tramoArriba, pie, FRENTE_ARRIBA);
    e.puntoAbajo = En(e.poligonoAbajo, abajo.x, abajo.y);
    e.puntoArriba = En(e.poligonoArriba, arriba.x, arriba.y);
    e.altura = e.puntoArriba.z - e.puntoAbajo.z;
    if (e.destinoSubida.poligono != nullptr)
        e.puntoSalidaSubida = {e.puntoAbajo.x, e.puntoAbajo.y, e.altura - BAJO_CIMA_SALIDA + e.puntoAbajo.z};
}

void ComporEscala::ColocaAutomatica()
{
    RegistroEscalada& e = escalada;
    PoligonoMapa* bajo = GetPoligonoBajoPuntoMundo(dueno->GetEscenario(), e.puntoArriba);
    if (bajo != nullptr && !bajo->IsTransitable()) {
        e.franjaSuperior = (e.poligonoArriba->flags & POLIGONO_SECTOR_VALLA) != 0 ? 1 : 0;
        const float dx = e.puntoArriba.x - e.puntoAbajo.x, dy = e.puntoArriba.y - e.puntoAbajo.y;
        TramoPoligono* salida = nullptr;
        const float t = bajo->CruceRecta({e.puntoArriba.x, e.puntoArriba.y}, {dx, dy}, &salida);
        if (t > 0.0f) {
            const float x = e.puntoArriba.x + dx * t * 1.01f, y = e.puntoArriba.y + dy * t * 1.01f;
            if (PoligonoMapa* nuevo = GetPoligonoBajoPuntoMundo(dueno->GetEscenario(), {x, y, e.puntoArriba.z})) {
                e.poligonoArriba = nuevo;
                e.puntoArriba = En(nuevo, x, y);
            }
        }
    }
    if (Animador* a = dueno->GetAnimador()) {
        a->SetPosOrdenForzada(e.puntoArriba);
        a->SetPosicionForzada(e.puntoArriba);
    }
    dueno->PonAnimacion(Desenrollar(), 0.0f, 0.0f);
    AplicaOrden();
    dueno->SetSinResaltado(1);
    AnadeBichoListasMundoEnCurso(dueno, LISTA_SELE);
}

// ---- Setting against an edge and hanging from a window ----------------------------------------

void ComporEscala::ApoyaEnTramo(TramoPoligono* arriba, const Vector3D& punto, bool comprueba)
{
    RegistroEscalada& e = escalada;
    if (!inicializado || dueno == nullptr || arriba == nullptr || arriba->gemelo == nullptr) return;
    TramoPoligono* abajo = arriba->gemelo;
    const Punto2D p{punto.x, punto.y};
    if (comprueba && !abajo->IsPasoValido(p, false)) return;
    const Punto2D alto = GetPuntoFrenteTramo(*arriba, p, FRENTE_ARRIBA);
    const Punto2D bajo = GetPuntoFrenteTramo(*abajo, p, FRENTE_ABAJO);
    e.puntoArriba = En(arriba->poligono, alto.x, alto.y);
    e.puntoAbajo = En(abajo->poligono, bajo.x, bajo.y);
    const Punto2D pie = GetPuntoFrenteTramo(*abajo, p, SEPARACION_PIE);
    const uint32_t rumbo = AnguloBinarioDe(abajo->dx, abajo->dy) + CUARTO_DE_VUELTA;
    dueno->SetPosicion(En(abajo->poligono, pie.x, pie.y), abajo->poligono, rumbo);
    e.poligonoArriba = arriba->poligono;
    e.poligonoAbajo = abajo->poligono;
    e.tramoAbajo = abajo;
    e.tramoArriba = arriba;
    e.destinoSubida = e.destinoBajada = DestinoEscala{};
    e.altura = e.puntoArriba.z - e.puntoAbajo.z;
    const Punto2D n = NormalInterior(*arriba);
    if ((arriba->poligono->flags & POLIGONO_SECTOR_VALLA) != 0) {
        // Beyond the strip: where the climber comes out and where the ladder is put down.
        float x = p.x, y = p.y;
        arriba->poligono->AcercaAlCentro(x, y);
        const Vector3D fuera{x + n.x * PASO_FRANJA, y + n.y * PASO_FRANJA, punto.z};
        PoligonoMapa* alli = GetPoligonoBajoPuntoMundo(dueno->GetEscenario(), fuera);
        if (alli != nullptr && alli->IsTransitable()) {
            e.poligonoArriba = alli;
            e.puntoArriba = En(alli, fuera.x, fuera.y);
        } else {
            BuscaTransitable(arriba->poligono, {x, y}, n, ALCANCE_FRANJA, e.puntoArriba, e.poligonoArriba);
        }
        e.franjaSuperior = 1;
        e.altura += ALTO_FRANJA;
        Vector3D reposo = En(arriba->poligono, p.x, p.y);
        PoligonoMapa* poligonoReposo = arriba->poligono;
        BuscaTransitable(arriba->poligono, p, n, ALCANCE_FRANJA, reposo, poligonoReposo);
        e.posReposo = reposo;
        e.poligonoReposo = poligonoReposo;
    } else {
        e.franjaSuperior = 0;
        e.posReposo = En(arriba->poligono, p.x, p.y);
        e.poligonoReposo = arriba->poligono;
    }
    if (e.poligonoReposo != nullptr) {
        e.poligonoReposo->AcercaAlCentro(e.posReposo.x, e.posReposo.y);
        e.posReposo.z = e.poligonoReposo->GetAlturaEn(e.posReposo.x, e.posReposo.y);
    }
    e.anguloReposo = AnguloBinarioDe(n.x, n.y);
    PublicaRegistro();
}

void ComporEscala::CuelgaDeVentana(Bicho* ventana)
{
    RegistroEscalada& e = escalada;
    if (dueno == nullptr || ventana == nullptr || ventana->GetTipoCompor() != TIPO_VENTANA) return;
    const DatosVentana* v = GetServiciosColocacion().GetDatosVentana(ventana);
    if (v == nullptr || v->puntoSuelo.poligono == nullptr) return;
    e.poligonoAbajo = v->puntoSuelo.poligono;
    e.puntoAbajo = {v->salida.x, v->salida.y, v->salida.z};
    e.altura = e.puntoAbajo.z + ALTO_VENTANA - e.poligonoAbajo->GetAlturaEn(e.puntoAbajo.x, e.puntoAbajo.y);
    dueno->SetPosicion({v->entradaEscala.x, v->entradaEscala.y, v->entradaEscala.z}, v->entradaEscala.poligono,
                       v->anguloEscala);
    e.sujeta = 1;
    e.portador = ventana;
    e.posReposo = ventana->GetPosicion();
    e.poligonoReposo = ventana->GetPoligono();
    e.anguloReposo = ventana->GetAngulo();
    PublicaRegistro();
}

// ---- The timed operations -----------------------------------------------------------------------

void ComporEscala::PoseEnrollada()
{
    if (dueno == nullptr) return;
    dueno->PonAnimacion(Desenrollar(), -1.0f, 1.0f);
    AplicaOrden();
    dueno->QuitaAnimacion();
}

void ComporEscala::Despliega(Bicho* personaje)
{
    RegistroEscalada& e = escalada;
    if (dueno == nullptr || personaje == nullptr || e.desplegada != 0 || estado != REPOSO) return;
    dueno->SetSinResaltado(0);
    estado = DESPLEGANDO;
    operador = personaje;
    int32_t frames = e.sabana != 0 ? int32_t(std::floor(e.longitudSabana * FRAMES_POR_SABANA * float(e.numUnidades)))
                                   : dueno->GetFramesAnimacion(Desenrollar());
    if (e.franjaSuperior != 0) frames += 4;
    const Vector3D base = dueno->GetPosicion();
    e.posAnimBase = base;
    e.posAnimCima = {base.x, base.y, base.z + e.altura};
    int32_t visibles;
    if (e.sabana != 0) {
        const float l = e.longitudSabana;
        visibles = l > 0.0f ? int32_t(std::floor(e.altura / l * (l * FRAMES_POR_SABANA))) + 1 : 1;
        if (visibles > frames) visibles = frames;
        if (visibles > frames - 1) visibles = frames - 1;
        if (visibles < 0) visibles = 0;
    } else {
        visibles = GetFramesVisibles(e.altura, frames);
    }
    framesVisibles = uint32_t(visibles);
    ticksFin = 0;
    ticksRestantes = int32_t(framesVisibles) + 2;
    dueno->AplicaGel(int32_t(e.altura));
    if (Animador* a = dueno->GetAnimador()) {
        a->SetPosOrdenForzada(e.posAnimCima);
        a->SetPosicionForzada(e.posAnimBase);
    }
    dueno->PonAnimacion(Desenrollar(), -1.0f, 1.0f);
    AplicaOrden();
    AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
}

int32_t ComporEscala::GetFramesVisibles(float altura, int32_t frames)
{
    int32_t visibles = int32_t(std::floor(float(frames - 2) * altura / ALTURA_TODOS_LOS_FRAMES)) + 1;
    if (visibles > frames - 1) visibles = frames - 1;
    return visibles < 0 ? 0 : visibles;
}

void ComporEscala::FinDespliegue()
{
    RegistroEscalada& e = escalada;
    TerminaOperacion();
    e.desplegada = 1;
    e.usable = 1;
    if (e.sabana != 0) {
        const float suelo =
            e.poligonoAbajo != nullptr ? e.poligonoAbajo->GetAlturaEn(e.puntoAbajo.x, e.puntoAbajo.y) : e.puntoAbajo.z;
        const float fin = e.posAnimCima.z - float(e.numUnidades) * e.longitudSabana;
        e.llegaAlSuelo = suelo > fin ? 1 : 0;
        e.alturaPie = suelo > fin ? suelo : fin;
    }
    // The window it hangs from knows its ladder until it is taken down.
    if (DatosVentana* v = e.sujeta != 0 ? DatosDeVentana(e.portador) : nullptr) v->escala = dueno;
    AjustaZona();
    if (e.accesoEscotilla == 0 && e.sujeta == 0 && (e.sabana == 0 || e.llegaAlSuelo != 0)) Conecta();
    PublicaRegistro();
}

void ComporEscala::Recoge(Bicho* personaje)
{
    RegistroEscalada& e = escalada;
    if (dueno == nullptr || personaje == nullptr || estado != REPOSO) return;
    dueno->SetSinResaltado(0);
    if (e.sujeta == 0 && (e.sabana == 0 || e.llegaAlSuelo != 0)) Desconecta();
    estado = RECOGIENDO;
    operador = personaje;
    e.usable = 0;
    if (DatosVentana* v = e.sujeta != 0 ? DatosDeVentana(e.portador) : nullptr) {
        if (v->escala == dueno) v->escala = nullptr;
    }
    ticksRestantes = int32_t(framesVisibles) + 2;
    ticksFin = 0;
    dueno->PonAnimacion(Desenrollar(), float(framesVisibles + 1), -1.0f);
    AplicaOrden();
    AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
}

void ComporEscala::FinRecogida()
{
    RegistroEscalada& e = escalada;
    TerminaOperacion();
    if (Animador* a = dueno->GetAnimador()) {
        a->QuitaPosOrdenForzada();
        a->QuitaPosicionForzada();
    }
    dueno->AplicaGel(GEL_REPOSO);
    if (e.poligonoReposo != nullptr) dueno->SetPosicion(e.posReposo, e.poligonoReposo, e.anguloReposo);
    e.desplegada = e.sujeta = e.franjaSuperior = 0;
    PublicaRegistro();
}

void ComporEscala::Cancela()
{
    RegistroEscalada& e = escalada;
    if (dueno == nullptr || operador == nullptr) return;
    TerminaOperacion();
    if (Animador* a = dueno->GetAnimador()) {
        a->QuitaPosOrdenForzada();
        a->QuitaPosicionForzada();
    }
    dueno->AplicaGel(GEL_REPOSO);
    if (e.sujeta != 0 && e.portador != nullptr)
        dueno->SetPosicion(e.portador->GetPosicion(), e.portador->GetPoligono(), e.portador->GetAngulo());
    e.desplegada = e.sujeta = e.franjaSuperior = 0;
    PublicaRegistro();
}

void ComporEscala::Desenrolla()
{
    RegistroEscalada& e = escalada;
    dueno->QuitaAnimacion();
    dueno->SetSinResaltado(0);
    estado = DESENROLLANDO;
    operador = nullptr;
    const int32_t frames = dueno->GetFramesAnimacion(Desenrollar());
    // Unrolled over a strip the ladder reaches higher; rolling up takes that back.
    if (e.franjaSuperior != 0) e.altura += ALTO_FRANJA;
    const float altura = e.altura;
    const Vector3D base = dueno->GetPosicion();
    e.posAnimBase = base;
    e.posAnimCima = {base.x, base.y, base.z + altura};
    int32_t visibles = 1 + int32_t(std::floor(altura * float(frames - 2) * INVERSA_ALTURA_FRAMES));
    if (visibles > frames - 1) visibles = frames - 1;
    if (visibles < 0) visibles = 0;
    framesVisibles = uint32_t(visibles);
    ticksFin = 0;
    ticksRestantes = int32_t(framesVisibles) + 2;
    dueno->AplicaGel(int32_t(altura));
    if (Animador* a = dueno->GetAnimador()) {
        a->SetPosOrdenForzada(e.posAnimCima);
        a->SetPosicionForzada(e.posAnimBase);
    }
    dueno->PonAnimacion(Desenrollar(), -1.0f, 1.0f);
    AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
}

void ComporEscala::FinDesenrollado()
{
    RegistroEscalada& e = escalada;
    dueno->QuitaAnimacion();
    estado = REPOSO;
    e.desplegada = 1;
    e.usable = 1;
    dueno->SetSinResaltado(1);
    QuitaBichoListasMundo(dueno, LISTA_EJEC);
    AjustaZona();
    Conecta();
}

void ComporEscala::Enrolla()
{
    RegistroEscalada& e = escalada;
    dueno->QuitaAnimacion();
    dueno->SetSinResaltado(0);
    Desconecta();
    QuitaBichoListasMundo(dueno, LISTA_SELE);
    estado = ENROLLANDO;
    e.usable = 0;
    if (e.franjaSuperior != 0) e.altura -= ALTO_FRANJA;
    ticksFin = 0;
    ticksRestantes = int32_t(framesVisibles) + 2;
    dueno->PonAnimacion(Desenrollar(), float(framesVisibles + 1), -1.0f);
    AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
    PublicaRegistro();
}

void ComporEscala::FinEnrollado()
{
    RegistroEscalada& e = escalada;
    dueno->QuitaAnimacion();
    estado = REPOSO;
    if (Animador* a = dueno->GetAnimador()) {
        a->QuitaPosOrdenForzada();
        a->QuitaPosicionForzada();
    }
    dueno->AplicaGel(GEL_REPOSO);
    if (Animador* a = dueno->GetAnimador()) {
        a->SetPosOrdenForzada(e.puntoArriba);
        a->SetPosicionForzada(e.puntoArriba);
    }
    dueno->PonAnimacion(Desenrollar(), 0.0f, 0.0f);
    AplicaOrden();
    AplicaOrden();
    dueno->SetSinResaltado(1);
    QuitaBichoListasMundo(dueno, LISTA_EJEC);
    AnadeBichoListasMundoEnCurso(dueno, LISTA_SELE);
    e.desplegada = e.sujeta = 0;
    PublicaRegistro();
}

void ComporEscala::Actualiza()
{
    if (dueno == nullptr) return;
    AplicaOrden();
    if (estado == REPOSO) return;
    if (ticksRestantes > ticksFin) --ticksRestantes;
    if (ticksRestantes > ticksFin) return;
    switch (estado) {
    case RECOGIENDO: FinRecogida(); break;
    case DESPLEGANDO: FinDespliegue(); break;
    case ENROLLANDO: FinEnrollado(); break;
    case DESENROLLANDO: FinDesenrollado(); break;
    default: break;
    }
}

void ComporEscala::RecibeEvento(int32_t codigo, void* parametro)
{
    RegistroEscalada& e = escalada;
    if (dueno == nullptr) return;
    switch (codigo) {
    case EVENTO_SOLTADA:
        if (!inicializado) return;
        AjustaZona();
        PoseEnrollada();
        break;
    case EVENTO_COGIDA:
        // Off the bed, and approached from then on as a ladder that is let down.
        e.enCama = 0;
        dueno->SetPuntoManejo("ESCALA_DESENROLLABLE");
        break;
    case EVENTO_USO:
        if (e.automatica == 0 || IsOcupada() || estado != REPOSO) return;
        if (e.desplegada != 0) {
            Enrolla();
        } else {
            Desenrolla();
        }
        break;
    case EVENTO_APOYA:
        if (const auto* p = static_cast<const PuntoTramoAcceso*>(parametro))
            ApoyaEnTramo(p->tramo, {p->x, p->y, p->altura}, true);
        break;
    case EVENTO_CUELGA: CuelgaDeVentana(static_cast<Bicho*>(parametro)); break;
    case EVENTO_RECOGE: Recoge(static_cast<Bicho*>(parametro)); break;
    case EVENTO_DESPLIEGA: Despliega(static_cast<Bicho*>(parametro)); break;
    case EVENTO_CANCELA: Cancela(); break;
    default: break;
    }
}

bool ComporEscala::GetTextoEstado(char* buffer, int32_t longitud)
{
    if (escalada.sabana == 0 || buffer == nullptr || longitud <= 0) return false;
    std::snprintf(buffer, size_t(longitud), "\t999%u/%d", escalada.numUnidades, GetMaxFusionables(TIPO_ESCALA_SABANA));
    return true;
}

// ---- Access points ------------------------------------------------------------------------------

Bicho* ComporEscala::CreaAcceso(bool superior, const DestinoEscala& destino, FormaVolumen*& zona)
{
    if (dueno == nullptr || destino.poligono == nullptr) return nullptr;
    char nombre[TAM_NOMBRE_ENTIDAD] = {};
    std::snprintf(nombre, sizeof nombre, superior ? "EU_%s" : "ED_%s", dueno->GetNombre());
    std::unique_ptr<Bicho> acceso(new (std::nothrow) Bicho);
    if (acceso == nullptr || acceso->Crea(nombre, "NEUTRAL", "MESC", nullptr) != 0) return nullptr;
    const char* escena = GetNombreEscenarioDePoligonoMundo(destino.poligono);
    acceso->SetEscenario(escena != nullptr ? GetNumEscenarioMundo(escena) : dueno->GetEscenario());
    acceso->SetPosicion(destino.posicion, destino.poligono, destino.angulo);
    FormaVolumen* forma = zona;
    zona = nullptr;
    if (forma == nullptr) {
        forma = RegistroFormasVolumen::CreaPorNombre("Charco");
        if (forma != nullptr && forma->Reinicia(RADIO_ACCESO) != 0) {
            delete forma;
            forma = nullptr;
        }
    }
    acceso->SetZonaSeleccion(forma);
    // Made through the behaviour registry, which then knows its class by name: a saved game
    // writes the access point's behaviour by that name.
    std::unique_ptr<Compor> nuevo(RegistroCompor::CreaPorNombre("ComporAccesoEscala"));
    auto* compor = dynamic_cast<ComporAccesoEscala*>(nuevo.get());
    if (compor == nullptr || compor->InicializaDefecto() != 0) return nullptr;
    nuevo.release();
    compor->superior = superior ? 1 : 0;
    compor->posicion = destino.posicion;
    compor->angulo = destino.angulo;
    compor->poligono = destino.poligono;
    compor->escala = dueno;
    if (acceso->SetCompor(compor) != 0) return nullptr;
    acceso->PreparaEnMundo();
    if (!AnadeBichoMundoEnCurso(acceso.get())) return nullptr;
    Bicho* hecho = acceso.release();
    AnadeBichoListasMundoEnCurso(hecho, LISTA_SELE | LISTA_FLAS);
    AnadeBichoListasMundoEnCurso(dueno, LISTA_FLAS);
    hecho->SetColorFlasheable(COLOR_FLASH[0], COLOR_FLASH[1], COLOR_FLASH[2]);
    dueno->SetColorFlasheable(COLOR_FLASH[0], COLOR_FLASH[1], COLOR_FLASH[2]);
    return hecho;
}

int32_t ComporAccesoEscala::SetDueno(Bicho* nuevoDueno)
{
    if (ComporConGrabacion::SetDueno(nuevoDueno) != 0) return 1;
    dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B_ACCESO_ESCALA);
    AnadeAccesoEscalaMundo(poligono, dueno);
    return 0;
}

void ComporAccesoEscala::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_COMPOR_2, MASCARA_B_ACCESO_ESCALA);
        QuitaAccesoEscalaMundo(poligono, dueno);
    }
    Compor::QuitaDueno();
}
