// The grenadier's throws: into a window (9: walk to a throwing point, throw at a window in range,
// again while grenades last), at a point or a target (10: from where he stands when a straight or
// arched throw reaches, else walking first, the blast announced to the world while the grenade
// flies), and a ready-made throw (11: run to the throw point, throw at the target point). Every
// grenade goes to the world's grenade queue with a fuse of 10 ticks; nothing flies in between.
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Estimulo.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CLista.h"

// Activities 9 and 10 never run together and share their second word: 1 when the next throw
// follows at once (a target seen while looking after a throw or during the pause between two).
namespace {

constexpr int32_t FASE_9_VA = 37;
constexpr int32_t FASE_9_LANZA = 38;
constexpr int32_t FASE_9_MIRA = 39;
constexpr int32_t FASE_9_VIGILA = 40;
constexpr int32_t FASE_9_OTRA_VENTANA = 41;
constexpr int32_t FASE_10_VA = 42;
constexpr int32_t FASE_10_OBJETIVO = 43;
constexpr int32_t FASE_10_PUNTO = 44;
constexpr int32_t FASE_10_PAUSA = 45;
constexpr int32_t FASE_10_VIGILA = 46;
constexpr int32_t FASE_11_VA = 47;
constexpr int32_t FASE_11_LANZA = 48;
constexpr int32_t FASE_11_ESPERA = 49;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;
// A window's paired bicho marked as the place an enemy was seen at.
constexpr uint32_t VENTANA_MARCADA = 0x10;
constexpr uint32_t SOLICITUD_MIRAR = 73;
constexpr int32_t ESTADO_EN_TIERRA = 11;

constexpr int32_t MECHA_GRANADA = 10;
constexpr float FUERZA_GRANADA = 100.0f;
constexpr float FUERZA_GRANADA_VENTANA = 200.0f;
constexpr int32_t TICKS_MIRA_9 = 40;
constexpr int32_t TICKS_VIGILA = 100;
constexpr int32_t TICKS_PAUSA_10 = 15;
constexpr int32_t TICKS_ESPERA_11 = 15;
constexpr float RADIO_VENTANA_EN_PUNTO = 2.0f;
constexpr float MARGEN_ANUNCIO = 100.0f;
constexpr int32_t EVENTO_GRANADA_VENTANA = 232;

constexpr int32_t ESTIMULO_ENEMIGO_GRANADA = 3;
constexpr int32_t ESTIMULO_VENTANA_OBJETIVO = 5;
constexpr int32_t ESTIMULO_VENTANA_USADA = 6;

int32_t EscenarioDe(const PoligonoMapa* p) { return GetEscenarioDePoligono(p); }

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

PosMundo AMundo(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

PosicionObjetivo PosicionDe(const Bicho* b)
{
    if (b == nullptr) return {};
    return {b->GetPosicion(), b->GetPoligono()};
}

// The bicho a window's behaviour links to (its other side); null for anything that is not a window.
Bicho* ParejaDeVentana(const Bicho* ventana)
{
    const DatosVentana* datos = DatosDeVentana(ventana);
    return datos != nullptr ? datos->enlazada : nullptr;
}

// The bicho paired with the window that the stimulus' subject is using; null without one.
Bicho* ParejaDeVentanaUsada(const Estimulo& e)
{
    const Bicho* quien = e.objetivo.GetBicho();
    return quien != nullptr ? ParejaDeVentana(quien->GetVentanaEnUso()) : nullptr;
}

// A grenade on its way: the world's grenade queue sets it off after the fuse.
void EncolaGranada(const PosicionObjetivo& punto, float fuerza, Bicho* autor)
{
    if (g_Mundo == nullptr) return;
    if (ColaGranadas* cola = g_Mundo->Gestores().GetAvisosZona().get())
        cola->Anade(punto.posicion, punto.poligono, MECHA_GRANADA, fuerza, autor);
}

}  // namespace

// ---- What the three throws share ----------------------------------------------------------------

int32_t ComporAlemanScript::AnimacionLanzarGranada() const
{
    static const int32_t lanza = GetIndiceAnimacion("LANZA_GRANADA");
    static const int32_t enTierra = GetIndiceAnimacion("LANZA_GRANADA_EN_TIERRA");
    return dueno != nullptr && dueno->GetEstadoFisico() == ESTADO_EN_TIERRA ? enTierra : lanza;
}

void ComporAlemanScript::VozGranada(const char* aleman, const char* japones)
{
    if (dueno == nullptr) return;
    const int32_t voz = GetVoz();
    const char* codigo = voz == 1 ? aleman : voz == 2 ? japones : nullptr;
    if (codigo == nullptr) return;
    ReproduceVoz(dueno,
                 (uint32_t(uint8_t(codigo[0])) << 24) | (uint32_t(uint8_t(codigo[1])) << 16) |
                     (uint32_t(uint8_t(codigo[2])) << 8) | uint32_t(uint8_t(codigo[3])),
                 dueno->GetPosicion(), EscenarioDe(dueno->GetPoligono()), codigo, 0.75f);
}

// Starts the throw animation; its number of frames (0 when the soldier has no such animation).
int32_t ComporAlemanScript::EmpiezaLanzamiento()
{
    VozGranada("AL07", "JP07");
    const int32_t animacion = AnimacionLanzarGranada();
    PideAnimacion(animacion);
    return reproductor && animacion != -1 ? reproductor->GetNumFrames(animacion) : 0;
}

void ComporAlemanScript::GastaGranada(bool quitaGranadero)
{
    if (numGranadas > 0) --numGranadas;
    if (quitaGranadero && numGranadas <= 0 && dueno != nullptr) dueno->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_GRANADERO);
}

void ComporAlemanScript::QuitaAnuncioGranada()
{
    if (marcaMundo != -1 && g_Mundo != nullptr) g_Mundo->QuitaAnuncioExplosion(marcaMundo);
    marcaMundo = -1;
    ticksMarcaMundo = -1;
}

void ComporAlemanScript::AnunciaGranada(const PosicionObjetivo& punto)
{
    if (punto.poligono == nullptr) return;
    QuitaAnuncioGranada();
    if (g_Mundo == nullptr) return;
    const DatosExplosion& granada = GetDatosExplosion(EXPLOSION_GRANADA);
    marcaMundo = g_Mundo->AnunciaExplosion(EscenarioDe(punto.poligono), punto.poligono, punto.posicion,
                                           granada.radioMaximo + MARGEN_ANUNCIO, float(granada.potencia));
    // It lasts while the throw runs and the fuse burns.
    ticksMarcaMundo = (bloque.actividad == 11 ? args.act11Palabra : args.act10Palabras[0]) + MECHA_GRANADA;
}

void ComporAlemanScript::LanzaGranadaVentana(Bicho* ventana)
{
    // Only a window with a bicho on its other side can be thrown into.
    Bicho* pareja = ParejaDeVentana(ventana);
    if (pareja == nullptr) return;
    const int32_t escenario = EscenarioDe(pareja->GetPoligono());
    GeometriaEscenario* geometria =
        g_Mundo != nullptr && escenario >= 0 ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    if (CLista<Bicho*>* lista = GetListaBichosEscena(escenario); lista != nullptr && geometria != nullptr) {
        CIteradorLista<Bicho*> it;
        for (it.Inicia(lista, true); !it.IsFinal(); it.Avanza()) {
            Bicho* otra = it.Actual();
            Bicho* suya = ParejaDeVentana(otra);
            if (suya == nullptr) continue;
            if (geometria->IsLineaDisparoLibre(pareja->GetPosicion(), otra->GetPosicion(), pareja->GetPoligono(),
                                               nullptr, nullptr))
                suya->RecibeEvento(EVENTO_GRANADA_VENTANA, dueno);
        }
        it.Termina();
    }
    ventana->RecibeEvento(EVENTO_GRANADA_VENTANA, dueno);
}

Bicho* ComporAlemanScript::BuscaVentanaCercana(Bicho* ventana)
{
    Bicho* pareja = ParejaDeVentana(ventana);
    if (pareja == nullptr || dueno == nullptr) return nullptr;
    CLista<Bicho*>* lista = GetListaBichosEscena(EscenarioDe(pareja->GetPoligono()));
    if (lista == nullptr) return nullptr;
    Bicho* mejor = nullptr;
    float menor = 0.0f;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(lista, true); !it.IsFinal(); it.Avanza()) {
        Bicho* suya = ParejaDeVentana(it.Actual());
        if (suya == nullptr || !suya->IsEstado(PALABRA_CRIATURA, VENTANA_MARCADA)) continue;
        const float d = Distancia2(suya->GetPosicion(), dueno->GetPosicion());
        if (mejor == nullptr || d < menor) {
            mejor = it.Actual();
            menor = d;
        }
    }
    it.Termina();
    return mejor;
}

Bicho* ComporAlemanScript::BuscaVentanaEnPunto(const PosicionObjetivo& punto)
{
    CLista<Bicho*>* lista = GetListaBichosEscena(EscenarioDe(punto.poligono));
    if (lista == nullptr) return nullptr;
    Bicho* hallada = nullptr;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(lista, true); !it.IsFinal() && hallada == nullptr; it.Avanza()) {
        Bicho* b = it.Actual();
        const DatosVentana* datos = DatosDeVentana(b);
        if (datos == nullptr || datos->segundaFlag != 0) continue;
        if (Distancia2(b->GetPosicion(), punto.posicion) < RADIO_VENTANA_EN_PUNTO * RADIO_VENTANA_EN_PUNTO) hallada = b;
    }
    it.Termina();
    return hallada;
}

// ---- Activity 9: into a window ----------------------------------------------------------------

void ComporAlemanScript::IniciaGranadaVentanaEnPosicion(const PosicionObjetivo& punto)
{
    args.act9.Limpia();
    args.act9Pos = punto;
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 9;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(9, 0);
    args.act10Palabras[1] = 0;
    CambiaEstadoGranadaVentana(FASE_9_VA, false);
}

void ComporAlemanScript::IniciaGranadaVentana(const ReferenciaObjetivo& objetivo)
{
    ReferenciaObjetivo copia;
    copia.Asigna(objetivo);
    args.act9.Asigna(copia);
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 9;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(9, 0);
    args.act10Palabras[1] = 0;
    CambiaEstadoGranadaVentana(FASE_9_LANZA, false);
}

// Enters the running state of a throw and runs, sweeping the view, towards where he throws from;
// false when the run could not start.
bool ComporAlemanScript::CorreAPuntoDeLanzamiento(int32_t fase, const PosicionObjetivo& punto)
{
    PonFase(fase);
    if (conoVision) conoVision->Barre();
    if (bloque.estado != SOLDADO_COMANDO && dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
    return gestorMovimiento && !gestorMovimiento->IrAPosicion(AMundo(punto), 5.5f, 1, 0, 1, 7, 75);
}

void ComporAlemanScript::DejaEstadoGranadaVentana(int32_t estado)
{
    switch (estado) {
    case FASE_9_VA:
    case FASE_9_OTRA_VENTANA:
        if (conoVision) conoVision->Detiene();
        if (gestorMovimiento) gestorMovimiento->Cancela();
        break;
    case FASE_9_LANZA:
        CancelaAnimacion();
        if (conoVision) conoVision->Detiene();
        break;
    case FASE_9_MIRA:
    case FASE_9_VIGILA:
        if (conoVision) conoVision->Detiene();
        break;
    default: break;
    }
}

void ComporAlemanScript::CambiaEstadoGranadaVentana(int32_t estado, bool dejaActual)
{
    if (dejaActual) DejaEstadoGranadaVentana(bloque.faseActividad);
    switch (estado) {
    case FASE_9_VA:
        if (!CorreAPuntoDeLanzamiento(FASE_9_VA, args.act9Pos)) CambiaEstadoGranadaVentana(FASE_9_VIGILA, false);
        return;
    case FASE_9_LANZA:
        if (args.act9.IsVacia()) {
            CambiaEstadoGranadaVentana(FASE_9_VIGILA, false);
            return;
        }
        PonFase(FASE_9_LANZA);
        args.act9Palabra = EmpiezaLanzamiento();
        if (conoVision) conoVision->MiraAPosicion(args.act9.GetPosicion(), SOLICITUD_MIRAR);
        return;
    case FASE_9_MIRA:
        PonFase(FASE_9_MIRA);
        args.act9Palabra = TICKS_MIRA_9;
        if (conoVision && !args.act9.IsVacia()) conoVision->MiraAPosicion(args.act9.GetPosicion(), SOLICITUD_MIRAR);
        return;
    case FASE_9_OTRA_VENTANA: {
        PonFase(FASE_9_OTRA_VENTANA);
        Bicho* ventana = args.act9.GetBicho();
        args.act9Pos = PosicionDe(ParejaDeVentana(ventana));
        if (Bicho* cercana = BuscaVentanaCercana(ventana)) {
            args.act9Pos = PosicionDe(ParejaDeVentana(cercana));
            args.act9.Limpia();
        }
        if (conoVision) conoVision->Barre();
        CambiaEstadoGranadaVentana(FASE_9_VA, true);
        return;
    }
    default:
        PonFase(FASE_9_VIGILA);
        if (conoVision) conoVision->PonEstadoFijo();
        args.act9Palabra = TICKS_VIGILA;
        return;
    }
}

void ComporAlemanScript::ActualizaGranadaVentana()
{
    Estimulo e;
    const bool hayEstimulo = sentidos && !sentidos->cola.IsVacia() && (sentidos->cola.CopiaFrente(e), true);
    const int32_t tipo = hayEstimulo ? e.tipo : 0;
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    switch (bloque.faseActividad) {
    case FASE_9_VA: {
        Bicho* candidato = nullptr;
        if (tipo == ESTIMULO_VENTANA_OBJETIVO)
            candidato = e.objetivo.GetBicho();
        else if (tipo == ESTIMULO_VENTANA_USADA)
            candidato = ParejaDeVentanaUsada(e);
        if (candidato == nullptr && ReaccionaAEstimulo(false)) return;
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) {
            CambiaEstadoGranadaVentana(FASE_9_VIGILA, true);
            return;
        }
        const float alcance2 = distanciaLanzamientoVentana * distanciaLanzamientoVentana;
        if (candidato != nullptr) {
            if (Distancia2(candidato->GetPosicion(), dueno->GetPosicion()) < alcance2) {
                args.act9.SetBicho(candidato);
                CambiaEstadoGranadaVentana(FASE_9_LANZA, true);
            }
            return;
        }
        if (Distancia2(args.act9Pos.posicion, dueno->GetPosicion()) >= alcance2) return;
        const int32_t escenario = EscenarioDe(dueno->GetPoligono());
        GeometriaEscenario* geometria =
            g_Mundo != nullptr && escenario >= 0 ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
        if (geometria == nullptr || !geometria->IsLineaVisionLibre(dueno->GetPosicion(), args.act9Pos.posicion)) return;
        if (Bicho* ventana = BuscaVentanaEnPunto(args.act9Pos)) {
            args.act9.SetBicho(ventana);
            CambiaEstadoGranadaVentana(FASE_9_OTRA_VENTANA, false);
        }
        return;
    }
    case FASE_9_LANZA: {
        if (tipo == ESTIMULO_VENTANA_OBJETIVO || tipo == ESTIMULO_VENTANA_USADA) {
            Bicho* suyo = e.objetivo.GetBicho();
            if (suyo != nullptr && suyo == args.act9.GetBicho()) args.act9.ActualizaPosiciones();
        } else if (ReaccionaAEstimulo(false)) {
            return;
        }
        if (args.act9.IsVacia()) {
            CambiaEstadoGranadaVentana(FASE_9_VIGILA, true);
            return;
        }
        if (--args.act9Palabra > 0) return;
        Bicho* ventana = args.act9.GetBicho();
        LanzaGranadaVentana(ventana);
        if (Bicho* pareja = ParejaDeVentana(ventana)) EncolaGranada(PosicionDe(pareja), FUERZA_GRANADA_VENTANA, dueno);
        GastaGranada(false);
        if (numGranadas <= 0)
            VuelveARutina();
        else
            CambiaEstadoGranadaVentana(FASE_9_MIRA, true);
        return;
    }
    case FASE_9_MIRA:
        if (tipo == ESTIMULO_VENTANA_OBJETIVO) {
            args.act9.Asigna(e.objetivo);
            args.act10Palabras[1] = 1;
        } else if (tipo == ESTIMULO_VENTANA_USADA && ParejaDeVentanaUsada(e) != nullptr &&
                   ParejaDeVentanaUsada(e) == ParejaDeVentana(args.act9.GetBicho())) {
            args.act10Palabras[1] = 1;
        } else if (ReaccionaAEstimulo(false)) {
            return;
        }
        if (--args.act9Palabra > 0) return;
        if (args.act10Palabras[1]) {
            args.act10Palabras[1] = 0;
            CambiaEstadoGranadaVentana(FASE_9_LANZA, false);
        } else {
            CambiaEstadoGranadaVentana(FASE_9_OTRA_VENTANA, true);
        }
        return;
    case FASE_9_VIGILA:
        if (ReaccionaAEstimulo(false)) return;
        if (--args.act9Palabra <= 0) VuelveARutina();
        return;
    case FASE_9_OTRA_VENTANA:
        if (ReaccionaAEstimulo(false)) return;
        if (movimiento == GM_CONSEGUIDO)
            CambiaEstadoGranadaVentana(FASE_9_VIGILA, true);
        else if (movimiento == GM_FALLIDO)
            VuelveARutina();
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaGranadaVentana() { DejaEstadoGranadaVentana(bloque.faseActividad); }

// ---- Activity 10: at a point or a target --------------------------------------------------------

void ComporAlemanScript::IniciaGranadaEnPunto(const PosicionObjetivo& punto, int32_t primerEstado)
{
    args.act10.Limpia();
    args.act10Pos = punto;
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 10;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(10, 0);
    args.act10Palabras[1] = 0;
    CambiaEstadoGranada(primerEstado, false);
}

void ComporAlemanScript::IniciaGranadaEnPosicion(const PosicionObjetivo& punto)
{
    IniciaGranadaEnPunto(punto, FASE_10_PUNTO);
}

void ComporAlemanScript::IniciaGranadaHaciaPosicion(const PosicionObjetivo& punto)
{
    IniciaGranadaEnPunto(punto, FASE_10_VA);
}

void ComporAlemanScript::IniciaGranada(const ReferenciaObjetivo& objetivo)
{
    ReferenciaObjetivo copia;
    copia.Asigna(objetivo);
    args.act10.Asigna(copia);
    args.act10Pos = copia.GetPosicion();
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 10;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(10, 0);
    args.act10Palabras[1] = 0;
    CambiaEstadoGranada(FASE_10_OBJETIVO, false);
}

void ComporAlemanScript::DejaEstadoGranada(int32_t estado)
{
    switch (estado) {
    case FASE_10_VA:
        if (conoVision) conoVision->Detiene();
        if (gestorMovimiento) gestorMovimiento->Cancela();
        break;
    case FASE_10_OBJETIVO:
    case FASE_10_PUNTO:
        // The throw is called off whether or not the animation was still asked for.
        animacionEspecial = -1;
        if (reproductor && !(dueno != nullptr && dueno->IsEstado(PALABRA_ENTIDAD, 0x21))) reproductor->Para();
        if (conoVision) conoVision->Detiene();
        break;
    case FASE_10_PAUSA:
    case FASE_10_VIGILA:
        if (conoVision) conoVision->Detiene();
        break;
    default: break;
    }
}

void ComporAlemanScript::CambiaEstadoGranada(int32_t estado, bool dejaActual)
{
    if (dejaActual) DejaEstadoGranada(bloque.faseActividad);
    switch (estado) {
    case FASE_10_VA:
        if (!CorreAPuntoDeLanzamiento(FASE_10_VA, args.act10Pos)) CambiaEstadoGranada(FASE_10_VIGILA, true);
        return;
    case FASE_10_OBJETIVO:
        PonFase(FASE_10_OBJETIVO);
        if (args.act10.IsVacia()) return;
        args.act10Palabras[0] = EmpiezaLanzamiento();
        if (conoVision) conoVision->MiraAPosicion(args.act10.GetPosicion(), SOLICITUD_MIRAR);
        args.act10Pos = args.act10.GetPosicion();
        AnunciaGranada(args.act10Pos);
        return;
    case FASE_10_PUNTO:
        PonFase(FASE_10_PUNTO);
        if (args.act10Pos.poligono == nullptr) return;
        args.act10Palabras[0] = EmpiezaLanzamiento();
        if (conoVision) conoVision->MiraAPosicion(args.act10Pos, SOLICITUD_MIRAR);
        AnunciaGranada(args.act10Pos);
        return;
    case FASE_10_PAUSA:
        PonFase(FASE_10_PAUSA);
        args.act10Palabras[0] = TICKS_PAUSA_10;
        return;
    default:
        PonFase(FASE_10_VIGILA);
        if (conoVision) conoVision->PonEstadoFijo();
        args.act10Palabras[0] = TICKS_VIGILA;
        return;
    }
}

void ComporAlemanScript::ActualizaGranada()
{
    Estimulo e;
    const bool hayEstimulo = sentidos && !sentidos->cola.IsVacia() && (sentidos->cola.CopiaFrente(e), true);
    const bool enemigo = hayEstimulo && e.tipo == ESTIMULO_ENEMIGO_GRANADA;
    switch (bloque.faseActividad) {
    case FASE_10_VA: {
        if (!enemigo && ReaccionaAEstimulo(false)) return;
        const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) {
            CambiaEstadoGranada(FASE_10_VIGILA, true);
            return;
        }
        Bicho* candidato = enemigo ? e.objetivo.GetBicho() : nullptr;
        if (candidato != nullptr && dueno != nullptr &&
            Distancia2(candidato->GetPosicion(), dueno->GetPosicion()) <
                distanciaLanzamientoGrupo * distanciaLanzamientoGrupo) {
            args.act10.Asigna(e.objetivo);
            CambiaEstadoGranada(FASE_10_OBJETIVO, true);
        }
        return;
    }
    case FASE_10_OBJETIVO:
        if (args.act10.IsVacia()) {
            CambiaEstadoGranada(FASE_10_VA, true);
            return;
        }
        args.act10.ActualizaPosiciones();
        args.act10Pos = args.act10.GetPosicion();
        if (--args.act10Palabras[0] > 0) return;
        EncolaGranada(args.act10Pos, FUERZA_GRANADA, dueno);
        GastaGranada(true);
        if (numGranadas <= 0)
            VuelveARutina();
        else
            CambiaEstadoGranada(FASE_10_PAUSA, true);
        return;
    case FASE_10_PUNTO:
        if (--args.act10Palabras[0] > 0) return;
        EncolaGranada(args.act10Pos, FUERZA_GRANADA, dueno);
        GastaGranada(true);
        VuelveARutina();
        return;
    case FASE_10_PAUSA:
        if (enemigo && !e.objetivo.IsVacia()) {
            args.act10.Asigna(e.objetivo);
            args.act10Pos = e.objetivo.GetPosicion();
            args.act10Palabras[1] = 1;
        } else if (ReaccionaAEstimulo(false)) {
            return;
        }
        if (--args.act10Palabras[0] > 0) return;
        if (args.act10Palabras[1]) {
            args.act10Palabras[1] = 0;
            CambiaEstadoGranada(FASE_10_OBJETIVO, true);
        } else {
            CambiaEstadoGranada(FASE_10_VA, true);
        }
        return;
    case FASE_10_VIGILA:
        if (ReaccionaAEstimulo(false)) return;
        if (--args.act10Palabras[0] <= 0) VuelveARutina();
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaGranada() { DejaEstadoGranada(bloque.faseActividad); }

void ComporAlemanScript::SueltaGranadaAlCaer()
{
    // Hit while the throw at a target was under way: the grenade falls at his feet.
    if (bloque.estado != SOLDADO_ACTIVIDAD || bloque.actividad != 10 || bloque.faseActividad != FASE_10_OBJETIVO ||
        dueno == nullptr)
        return;
    EncolaGranada(PosicionDe(dueno), FUERZA_GRANADA, dueno);
}

// ---- Activity 11: a ready-made throw ------------------------------------------------------------

void ComporAlemanScript::IniciaLanzarGranada(const PosicionObjetivo& puntoLanzamiento, const PosicionObjetivo& blanco)
{
    args.act11[0] = puntoLanzamiento;
    args.act11[1] = blanco;
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 11;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(11, 0);
    PonEstadoGranada(FASE_11_VA, false);
}

void ComporAlemanScript::DejaEstadoLanzarGranada(int32_t estado)
{
    switch (estado) {
    case FASE_11_VA:
        if (conoVision) conoVision->Detiene();
        if (gestorMovimiento) gestorMovimiento->Cancela();
        break;
    case FASE_11_LANZA:
        CancelaAnimacion();
        if (conoVision) conoVision->Detiene();
        break;
    case FASE_11_ESPERA:
        if (conoVision) conoVision->Detiene();
        break;
    default: break;
    }
}

void ComporAlemanScript::PonEstadoGranada(int32_t estado, bool dejaAnterior)
{
    if (dejaAnterior) DejaEstadoLanzarGranada(bloque.faseActividad);
    switch (estado) {
    case FASE_11_VA:
        if (!CorreAPuntoDeLanzamiento(FASE_11_VA, args.act11[0])) VuelveARutina();
        return;
    case FASE_11_LANZA:
        PonFase(FASE_11_LANZA);
        if (args.act11[1].poligono == nullptr) return;
        args.act11Palabra = EmpiezaLanzamiento();
        AnunciaGranada(args.act11[1]);
        return;
    case FASE_11_ESPERA:
        PonFase(FASE_11_ESPERA);
        args.act11Palabra = TICKS_ESPERA_11;
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::ActualizaLanzarGranada()
{
    switch (bloque.faseActividad) {
    case FASE_11_VA: {
        if (sentidos && (sentidos->frenteNuevo || sentidos->frenteCambiado || sentidos->quedanEstimulos) &&
            !sentidos->cola.IsVacia()) {
            VuelveARutina();
            return;
        }
        const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (movimiento == GM_CONSEGUIDO)
            PonEstadoGranada(FASE_11_LANZA, true);
        else if (movimiento == GM_FALLIDO)
            VuelveARutina();
        return;
    }
    case FASE_11_LANZA:
        if (args.act11Palabra > 0) --args.act11Palabra;
        if (args.act11Palabra != 0) return;
        EncolaGranada(args.act11[1], FUERZA_GRANADA, dueno);
        GastaGranada(true);
        if (numGranadas <= 0)
            VuelveARutina();
        else
            PonEstadoGranada(FASE_11_ESPERA, true);
        return;
    case FASE_11_ESPERA:
        if (ReaccionaAEstimulo(false)) return;
        if (--args.act11Palabra <= 0) VuelveARutina();
        return;
    default: VuelveARutina(); return;
    }
}

void ComporAlemanScript::TerminaLanzarGranada() { DejaEstadoLanzarGranada(bloque.faseActividad); }
