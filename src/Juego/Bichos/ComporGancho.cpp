// The grappling hook with its rope: configuration, binding, its events (dropped, thrown against a
// wall's edge, hung from a window, hooked, unrolled, unhooked, cancelled), the three timed
// operations that play its optional animations, the marks of a rope over a wall on its two edges
// and the window that knows its rope.
#include <cmath>

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/ApoyoTramo.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EscalasMundoEnCurso.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/Escala.h"
#include "Juego/Mapa/FormaVolumen.h"
#include "data/NodoDatos.h"

namespace {

constexpr uint32_t CUARTO_DE_VUELTA = 0x40000000u;
constexpr float FRENTE_ARRIBA = 10.0f;
constexpr float FRENTE_ABAJO = 12.0f;
constexpr float SEPARACION_PIE = 0.01f;
// A top floor that is a strip nobody stands on: the rope's top lies this much higher, and the
// climber steps this far beyond the strip's edge.
constexpr float ALTO_FRANJA = 24.83f;
constexpr float PASO_FRANJA = 22.14f;
constexpr float ALCANCE_FRANJA = 1000.0f;
// A window's hanging point lies this far above its outer point.
constexpr float ALTO_VENTANA = 50.0f;
constexpr float INVERSA_LONGITUD = 0.0031847134f;  // 1 / 314
// How far the display rises each tick of the hooking animation.
constexpr float SUBIDA_POR_TICK = 17.0f;
constexpr float GEL_VENTANA = 25.0f;
constexpr int32_t GEL_REPOSO = 20;

int32_t Colgandose() { return GetIndiceAnimacion("COLGANDOSE"); }
int32_t Colgado() { return GetIndiceAnimacion("COLGADO"); }
int32_t Descolgandose() { return GetIndiceAnimacion("DESCOLGANDOSE"); }
int32_t EnrolladoSuelo() { return GetIndiceAnimacion("ENROLLADO_SUELO"); }

using apoyo_tramo::BuscaTransitable;
using apoyo_tramo::En;
using apoyo_tramo::NormalInterior;

}  // namespace

int32_t ComporGancho::Inicializa(const NodoDatos* nodo)
{
    Libera();
    LimpiaCampos();
    if (Compor::Inicializa(nodo) != 0) return 1;
    if (nodo != nullptr) {
        float v[3] = {};
        nodo->GetVector3("PUNTOALTO", v, 0.0f, 0.0f, 0.0f);
        puntoAlto = {v[0], v[1], v[2]};
        nodo->GetVector3("PUNTOBAJO", v, 0.0f, 0.0f, 0.0f);
        puntoBajo = {v[0], v[1], v[2]};
    }
    return 0;
}

int32_t ComporGancho::SetDueno(Bicho* nuevoDueno)
{
    if (Compor::SetDueno(nuevoDueno) != 0) return 1;
    PublicaRegistro();
    dueno->PonEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE);
    return 0;
}

void ComporGancho::QuitaDueno()
{
    if (dueno != nullptr) {
        dueno->SetTipoCompor(0, nullptr);
        dueno->QuitaEstado(PALABRA_COMPOR_2, MASCARA_B_CUERDA);
        dueno->QuitaEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE);
    }
    Compor::QuitaDueno();
}

void ComporGancho::PublicaRegistro()
{
    // The map and the world read the two edges and whether the rope hangs; the selection zone
    // reads its length and ends.
    const RegistroColgado& c = colgado;
    enlace.tramos[0] = c.tramoArriba;
    enlace.tramos[1] = c.tramoAbajo;
    enlace.colocado = c.desplegado;
    DatosEscala& zona = enlace.zona;
    zona = DatosEscala{};
    zona.longitud = c.altura;
    zona.alturaInferior = c.puntoAbajo.z;
    zona.alturaSuperior = c.puntoArriba.z;
    zona.anguloPropio = 1;
    zona.desplegado = c.desplegado;
    if (dueno != nullptr) dueno->SetTipoCompor(TIPO_GANCHO, &enlace);
}

void ComporGancho::PublicaTipo()
{
    PublicaRegistro();
    if (dueno != nullptr && colgado.desplegado != 0 && estado != DESCOLGANDO && IsCuerdaEnPared())
        ConectaCuerdaMundo(dueno);
}

void ComporGancho::AjustaZona()
{
    if (dueno == nullptr) return;
    PublicaRegistro();
    FormaVolumen* zona = dueno->GetZonaSeleccion();
    if (zona != nullptr && zona->GetTipo() == FORMA_GANCHO) static_cast<Gancho*>(zona)->SetGancho(dueno);
    dueno->ActualizaZonaSeleccion();
}

void ComporGancho::PoseSuelo()
{
    if (dueno->TieneAnimacion(EnrolladoSuelo())) dueno->PonAnimacion(EnrolladoSuelo(), -1.0f, 1.0f);
}

void ComporGancho::PostActualiza()
{
    if (dueno == nullptr) return;
    AjustaZona();
    PoseSuelo();
}

void ComporGancho::EntraUso(int32_t cuenta)
{
    if (cuenta >= 0 && cuenta < 3) ++colgado.usos[cuenta];
}

void ComporGancho::SaleUso(int32_t cuenta)
{
    if (cuenta >= 0 && cuenta < 3 && colgado.usos[cuenta] > 0) --colgado.usos[cuenta];
}

// ---- Thrown against an edge and hung from a window -----------------------------------------------

void ComporGancho::ApoyaEnTramo(TramoPoligono* arriba, const Vector3D& punto)
{
    RegistroColgado& c = colgado;
    if (!inicializado || dueno == nullptr || arriba == nullptr || arriba->gemelo == nullptr) return;
    const Punto2D p{punto.x, punto.y};
    // Passable from below: within the rope's reach of a wall top a hook can be hung on, or as a
    // ladder's edge.
    TramoPoligono* abajo = arriba->gemelo;
    if (!abajo->IsPasoValidoAltura(p, false) && !abajo->IsPasoValido(p, false)) return;
    const Punto2D alto = GetPuntoFrenteTramo(*arriba, p, FRENTE_ARRIBA);
    const Punto2D bajo = GetPuntoFrenteTramo(*abajo, p, FRENTE_ABAJO);
    c.puntoArriba = En(arriba->poligono, alto.x, alto.y);
    c.puntoAbajo = En(abajo->poligono, bajo.x, bajo.y);
    const Punto2D pie = GetPuntoFrenteTramo(*abajo, p, SEPARACION_PIE);
    dueno->SetPosicion(En(abajo->poligono, pie.x, pie.y), abajo->poligono,
                       AnguloBinarioDe(abajo->dx, abajo->dy) + CUARTO_DE_VUELTA);
    c.poligonoArriba = arriba->poligono;
    c.poligonoAbajo = arriba->vecino != nullptr ? arriba->vecino : abajo->poligono;
    c.tramoAbajo = abajo;
    c.tramoArriba = arriba;
    c.altura = c.puntoArriba.z - c.puntoAbajo.z;
    const Punto2D n = NormalInterior(*arriba);
    if ((arriba->poligono->flags & POLIGONO_SECTOR_VALLA) != 0) {
        float x = p.x, y = p.y;
        arriba->poligono->AcercaAlCentro(x, y);
        const Vector3D fuera{x + n.x * PASO_FRANJA, y + n.y * PASO_FRANJA, punto.z};
        PoligonoMapa* alli = GetPoligonoBajoPuntoMundo(dueno->GetEscenario(), fuera);
        if (alli != nullptr && alli->IsTransitable()) {
            c.poligonoArriba = alli;
            c.puntoArriba = En(alli, fuera.x, fuera.y);
        } else {
            BuscaTransitable(arriba->poligono, {x, y}, n, ALCANCE_FRANJA, c.puntoArriba, c.poligonoArriba);
        }
        c.franjaSuperior = 1;
        c.altura += ALTO_FRANJA;
        c.posReposo = En(arriba->poligono, p.x, p.y);
        c.poligonoReposo = arriba->poligono;
        BuscaTransitable(arriba->poligono, p, n, ALCANCE_FRANJA, c.posReposo, c.poligonoReposo);
    } else {
        c.franjaSuperior = 0;
        c.posReposo = En(arriba->poligono, p.x, p.y);
        c.poligonoReposo = arriba->poligono;
    }
    if (c.poligonoReposo != nullptr) {
        c.poligonoReposo->AcercaAlCentro(c.posReposo.x, c.posReposo.y);
        c.posReposo.z = c.poligonoReposo->GetAlturaEn(c.posReposo.x, c.posReposo.y);
    }
    c.anguloReposo = AnguloBinarioDe(n.x, n.y);
    PublicaRegistro();
}

void ComporGancho::CuelgaDeVentana(Bicho* ventana)
{
    RegistroColgado& c = colgado;
    if (dueno == nullptr || ventana == nullptr || ventana->GetTipoCompor() != TIPO_COMPOR_VENTANA) return;
    const DatosVentana* v = DatosDeVentana(ventana);
    if (v == nullptr || v->enlazada == nullptr || v->puntoSuelo.poligono == nullptr) return;
    c.poligonoAbajo = v->puntoSuelo.poligono;
    c.puntoAbajo = {v->salida.x, v->salida.y, v->salida.z};
    c.altura = c.puntoAbajo.z + ALTO_VENTANA - c.poligonoAbajo->GetAlturaEn(c.puntoAbajo.x, c.puntoAbajo.y);
    if (c.altura > LONGITUD_CUERDA) {
        c.altura = LONGITUD_CUERDA;
        c.puntoAbajo.z = v->salida.z - LONGITUD_CUERDA + ALTO_VENTANA;
    }
    dueno->SetPosicion({v->puntoGancho.x, v->puntoGancho.y, v->puntoGancho.z}, v->puntoGancho.poligono,
                       ventana->GetAngulo());
    c.sujeto = 1;
    c.portador = ventana;
    c.posReposo = v->enlazada->GetPosicion();
    c.poligonoReposo = v->enlazada->GetPoligono();
    c.anguloReposo = v->enlazada->GetAngulo();
    PublicaRegistro();
}

bool ComporGancho::GetCimaVentana(Vector3D& cima) const
{
    const DatosVentana* v = colgado.sujeto != 0 ? DatosDeVentana(colgado.portador) : nullptr;
    if (v == nullptr || colgado.altura < LONGITUD_CUERDA) return false;
    cima = {v->salida.x, v->salida.y, v->salida.z + ALTO_VENTANA};
    return true;
}

// ---- The timed operations ---------------------------------------------------------------------------

void ComporGancho::AvisaOperador()
{
    Bicho* quien = operador;
    operador = nullptr;
    if (quien != nullptr) quien->RecibeEvento(EVENTO_FIN_OPERACION, nullptr);
}

// Hooked from below (71) or unrolled from the window (72): the hooking animation, when the set
// has it, shows as many frames as the rope's height takes of its 314 units.
void ComporGancho::Engancha(Bicho* personaje, bool desdeVentana)
{
    RegistroColgado& c = colgado;
    if (dueno == nullptr || personaje == nullptr || c.desplegado != 0 || estado != REPOSO) return;
    estado = desdeVentana ? DESENROLLANDO : ENGANCHANDO;
    operador = personaje;
    tieneAnimacion = dueno->TieneAnimacion(Colgandose()) ? 1 : 0;
    const Vector3D& pos = dueno->GetPosicion();
    float gel = c.altura;
    if (desdeVentana) {
        Vector3D cima{pos.x, pos.y, pos.z + c.altura};
        GetCimaVentana(cima);
        gel = (tieneAnimacion != 0 ? cima.z : 0.0f) - pos.z + GEL_VENTANA;
        posAnim = cima;
    } else {
        posAnim = pos;
    }
    if (tieneAnimacion != 0) {
        const int32_t frames = dueno->GetFramesAnimacion(Colgandose());
        int32_t visibles = 1 + int32_t(std::floor(float(frames - 2) * c.altura * INVERSA_LONGITUD));
        if (visibles > frames - 1) visibles = frames - 1;
        if (visibles < 0) visibles = 0;
        framesVisibles = uint32_t(visibles);
        ticksRestantes = int32_t(framesVisibles) + 2;
        ticksFin = 0;
        dueno->PonAnimacion(Colgandose(), -1.0f, 1.0f);
        if (Animador* a = dueno->GetAnimador()) a->SetPosOrdenForzada(posAnim);
    }
    ticksJugados = 0;
    dueno->AplicaGel(int32_t(gel));
    AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
}

void ComporGancho::FinEnganche(bool desdeVentana)
{
    RegistroColgado& c = colgado;
    if (tieneAnimacion != 0) dueno->QuitaAnimacion();
    const Vector3D& pos = dueno->GetPosicion();
    if (!desdeVentana) {
        posAnim = {pos.x, pos.y, pos.z + c.altura};
        if (Animador* a = dueno->GetAnimador()) a->SetPosOrdenForzada(posAnim);
    }
    if (dueno->TieneAnimacion(Colgado())) dueno->PonAnimacion(Colgado(), -1.0f, 1.0f);
    if (IsCuerdaEnPared()) ConectaCuerdaMundo(dueno);
    dueno->PonEstado(PALABRA_COMPOR_2, MASCARA_B_CUERDA);
    AvisaOperador();
    c.desplegado = 1;
    c.usable = 1;
    estado = REPOSO;
    QuitaBichoListasMundo(dueno, LISTA_EJEC);
    if (DatosVentana* v = c.sujeto != 0 ? DatosDeVentana(c.portador) : nullptr) v->cuerda = dueno;
    if (c.altura > LONGITUD_CUERDA) c.altura = LONGITUD_CUERDA;
    AjustaZona();
}

void ComporGancho::Descuelga(Bicho* personaje)
{
    RegistroColgado& c = colgado;
    // Only a hanging rope nobody is on is taken down.
    if (dueno == nullptr || personaje == nullptr || estado != REPOSO || c.desplegado == 0 || IsOcupado()) return;
    if (IsCuerdaEnPared()) DesconectaCuerdaMundo(dueno);
    dueno->QuitaEstado(PALABRA_COMPOR_2, MASCARA_B_CUERDA);
    estado = DESCOLGANDO;
    operador = personaje;
    c.usable = 0;
    if (DatosVentana* v = c.sujeto != 0 ? DatosDeVentana(c.portador) : nullptr) {
        if (v->cuerda == dueno) v->cuerda = nullptr;
    }
    tieneAnimacion = dueno->TieneAnimacion(Descolgandose()) ? 1 : 0;
    if (tieneAnimacion != 0) {
        const int32_t frames = dueno->GetFramesAnimacion(Descolgandose());
        ticksRestantes = int32_t(framesVisibles) + 2;
        ticksFin = 0;
        dueno->PonAnimacion(Descolgandose(), float(frames - ticksJugados), 1.0f);
        const Vector3D& pos = dueno->GetPosicion();
        if (c.sujeto != 0) {
            posAnim = {pos.x, pos.y, pos.z + c.altura};
            GetCimaVentana(posAnim);
        } else {
            posAnim = {pos.x, pos.y, c.puntoArriba.z + (c.franjaSuperior != 0 ? ALTO_FRANJA : 0.0f)};
        }
        if (Animador* a = dueno->GetAnimador()) a->SetPosOrdenForzada(posAnim);
    }
    AnadeBichoListasMundoEnCurso(dueno, LISTA_EJEC);
}

void ComporGancho::FinDescolgado()
{
    RegistroColgado& c = colgado;
    if (tieneAnimacion != 0) dueno->QuitaAnimacion();
    AvisaOperador();
    estado = REPOSO;
    QuitaBichoListasMundo(dueno, LISTA_EJEC);
    dueno->AplicaGel(GEL_REPOSO);
    if (Animador* a = dueno->GetAnimador()) a->QuitaPosOrdenForzada();
    if (c.poligonoReposo != nullptr) dueno->SetPosicion(c.posReposo, c.poligonoReposo, c.anguloReposo);
    c.desplegado = c.sujeto = c.franjaSuperior = 0;
    AjustaZona();
    PoseSuelo();
}

void ComporGancho::Cancela()
{
    RegistroColgado& c = colgado;
    if (dueno == nullptr || operador == nullptr) return;
    if (tieneAnimacion != 0) dueno->QuitaAnimacion();
    AvisaOperador();
    estado = REPOSO;
    QuitaBichoListasMundo(dueno, LISTA_EJEC);
    dueno->AplicaGel(GEL_REPOSO);
    if (Animador* a = dueno->GetAnimador()) a->QuitaPosOrdenForzada();
    if (c.sujeto != 0 && c.portador != nullptr)
        dueno->SetPosicion(c.portador->GetPosicion(), c.portador->GetPoligono(), c.portador->GetAngulo());
    c.desplegado = c.sujeto = c.franjaSuperior = 0;
    PublicaRegistro();
}

void ComporGancho::Actualiza()
{
    if (dueno == nullptr || estado == REPOSO) return;
    if (estado != DESCOLGANDO) ++ticksJugados;
    if (tieneAnimacion != 0) {
        if (ticksRestantes > ticksFin) --ticksRestantes;
        if (estado == ENGANCHANDO) {
            posAnim.z += SUBIDA_POR_TICK;
            if (Animador* a = dueno->GetAnimador()) a->SetPosOrdenForzada(posAnim);
        }
        if (ticksRestantes > ticksFin) return;
    }
    switch (estado) {
    case DESCOLGANDO: FinDescolgado(); break;
    case ENGANCHANDO: FinEnganche(false); break;
    case DESENROLLANDO: FinEnganche(true); break;
    default: break;
    }
}

void ComporGancho::RecibeEvento(int32_t codigo, void* parametro)
{
    if (dueno == nullptr) return;
    switch (codigo) {
    case EVENTO_SOLTADO:
        if (!inicializado) return;
        AjustaZona();
        PoseSuelo();
        break;
    case EVENTO_LANZA:
        if (const auto* p = static_cast<const PuntoTramoAcceso*>(parametro))
            ApoyaEnTramo(p->tramo, {p->x, p->y, p->altura});
        break;
    case EVENTO_CUELGA: CuelgaDeVentana(static_cast<Bicho*>(parametro)); break;
    case EVENTO_DESCUELGA: Descuelga(static_cast<Bicho*>(parametro)); break;
    case EVENTO_ENGANCHA: Engancha(static_cast<Bicho*>(parametro), false); break;
    case EVENTO_DESENROLLA: Engancha(static_cast<Bicho*>(parametro), true); break;
    case EVENTO_CANCELA: Cancela(); break;
    default: break;
    }
}
