// Activities 13 and 14. Confronting an intruder: the soldier turns to a seen enemy, aims at him,
// chases him to where he was seen or keeps watching that place. Searching round an object: he
// walks to it, plays the search animation and goes round its outline, stopping at two of its
// corners to look outwards. Neither asks the stimulus reaction: both read the senses' newest
// stimulus themselves and hand over to the attack, to each other or to a shrug.
#include <cmath>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Estimulo.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr int32_t FASE_13_MIRA = 50;
constexpr int32_t FASE_13_APUNTA = 51;
constexpr int32_t FASE_13_PERSIGUE = 52;
constexpr int32_t FASE_13_VIGILA = 53;
constexpr int32_t FASE_14_VA = 54;
constexpr int32_t FASE_14_BUSCA = 55;
constexpr int32_t FASE_14_RODEA = 56;

// What the round of activity 14 keeps in its words.
constexpr int32_t RODEO_ESQUINA = 0;
constexpr int32_t RODEO_PENDIENTES = 1;
constexpr int32_t RODEO_SUBPASO = 2;
constexpr int32_t RODEO_TICKS = 3;
constexpr int32_t RODEO_ANGULO = 4;
// The sub-steps of the round: walking to a corner where he stops, walking past one, turning to
// look outwards, looking.
constexpr int32_t RODEO_VA_A_ESQUINA = 0;
constexpr int32_t RODEO_PASA_ESQUINA = 1;
constexpr int32_t RODEO_GIRA = 2;
constexpr int32_t RODEO_MIRA = 3;
constexpr int32_t ESQUINAS_DONDE_PARA = 2;
constexpr int32_t TICKS_MIRA_ESQUINA = 40;
constexpr float DISTANCIA_ESQUINA = 30.0f;
// The direction to the previous corner, turned by -135 degrees, points away from the outline.
constexpr uint32_t GIRO_ESQUINA = ANGULO_225;
constexpr float RADIO_PASO = 10.0f;

constexpr int32_t TIPO_ENEMIGO = 4;
constexpr int32_t TIPO_PUNTO = 6;
constexpr int32_t TIPO_INTRUSO = 8;
constexpr int32_t TIPO_OBJETO = 41;
constexpr int32_t TICKS_BLOQUEO = 3000;
constexpr int32_t ICONO_BUSCANDO = 22;
constexpr int32_t ICONO_VA_A_ACTUAR = 23;
constexpr uint32_t SOLICITUD_MIRAR = 146;
constexpr float VELOCIDAD_CARRERA = 5.5f;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr uint32_t FUERA_DE_COMBATE = 0x21;

bool Vivo(const Bicho* b) { return b != nullptr && !b->IsEstado(PALABRA_ENTIDAD, FUERA_DE_COMBATE); }

PosMundo AMundo(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

// A walk that is not running any more: reached, failed, or never under way.
bool Acabado(int32_t movimiento) { return movimiento != GM_EN_CURSO && movimiento != GM_SUSPENDIDO; }

// The point one unit further from `desde` than `punto`, on the line through both.
Vector3D UnoMasLejos(const Vector3D& desde, const Vector3D& punto)
{
    const float dx = punto.x - desde.x, dy = punto.y - desde.y, dz = punto.z - desde.z;
    const float d = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (d <= 0.0f) return punto;
    return {punto.x + dx / d, punto.y + dy / d, punto.z + dz / d};
}

}  // namespace

// The pieces both activities share and the steps of each, working on the soldier.
struct ComporAlemanScript::PiezasIntruso {
    ComporAlemanScript& s;

    // The newest stimulus, when the senses hold one: copied, its two consumable marks cleared.
    bool TomaEstimuloNuevo(Estimulo& e)
    {
        if (!s.sentidos) return false;
        Sentidos& sen = *s.sentidos;
        if (!(sen.frenteNuevo || sen.frenteCambiado || sen.quedanEstimulos) || !sen.cola.CopiaFrente(e)) return false;
        sen.frenteNuevo = sen.quedanEstimulos = 0;
        return true;
    }
    Bicho* Intruso() const { return BichoDeEnlace(s.args.act13.enlace); }
    void QuitaOcupado()
    {
        if (s.dueno != nullptr) s.dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    }
    int32_t Movimiento() const { return s.gestorMovimiento ? s.gestorMovimiento->GetEstado() : GM_FALLIDO; }
    bool Corre(const PosicionObjetivo& p, bool ia)
    {
        if (!s.gestorMovimiento) return true;
        return ia ? s.gestorMovimiento->IrAPosicionIA(AMundo(p), VELOCIDAD_CARRERA, 1, 0, 1, 7, 75)
                  : s.gestorMovimiento->IrAPosicion(AMundo(p), VELOCIDAD_CARRERA, 1, 0, 1, 7, 75);
    }

    // Kind 8 on another entity restarts on it; kind 41 goes round the object (refused by a
    // soldier who may not leave his place: the kind is ignored for a while and he shrugs).
    bool CambiaDeIntruso(const Estimulo& e)
    {
        if (e.tipo == TIPO_INTRUSO && e.objetivo.GetBicho() != Intruso()) {
            s.IniciaEnfrentarIntruso(e.objetivo);
            return true;
        }
        if (e.tipo == TIPO_OBJETO) {
            s.IniciaRodearObjeto(e.objetivo);
            return true;
        }
        return false;
    }

    // ---- Activity 13 ----
    void TerminaFase()
    {
        if (s.bloque.faseActividad == FASE_13_APUNTA && s.dueno != nullptr) s.dueno->DesactivaFlasheo();
        if (s.bloque.faseActividad == FASE_13_PERSIGUE) s.QuitaIcono();
    }
    void Mira()
    {
        TerminaFase();
        s.PonFase(FASE_13_MIRA);
        if (!s.IsEnMiEscenario(s.args.act13.pos)) {
            s.VuelveANormal();
            return;
        }
        ReferenciaObjetivo ref;
        ref.SetBichoEnPosicion(Intruso(), s.args.act13.pos);
        if (s.conoVision) s.conoVision->MiraAObjetivo(ref, SOLICITUD_MIRAR);
    }
    void Apunta()
    {
        TerminaFase();
        s.PonFase(FASE_13_APUNTA);
        if (s.disparador) s.disparador->PreparaDisparoBicho(Intruso());
        if (s.dueno != nullptr) s.dueno->ActivaFlasheo();
    }
    void Vigila()
    {
        TerminaFase();
        s.PonFase(FASE_13_VIGILA);
        if (s.conoVision) s.conoVision->PonEstadoFijo();
    }
    // A soldier who may move chases him (holstering first), any other watches.
    void Decide()
    {
        if (!s.PuedeMoverse()) {
            Vigila();
            return;
        }
        TerminaFase();
        s.PonFase(FASE_13_PERSIGUE);
        s.PonIcono(ICONO_BUSCANDO, -1);
        if (s.disparador && s.disparador->desenfundado == 1) {
            s.disparador->Enfunda();
            s.args.act13Bytes[0] = 1;
            return;
        }
        s.args.act13Bytes[0] = 0;
        Corre(s.args.act13.pos, true);
    }
    // The intruder seen again: where he is now, and the look at him once more.
    void MiraOtraVez()
    {
        Alcanza();
        if (s.gestorMovimiento) s.gestorMovimiento->Cancela();
        Mira();
    }
    void Alcanza()
    {
        if (Bicho* b = Intruso()) s.args.act13.pos = {b->GetPosicion(), b->GetPoligono()};
    }
    bool Mismo(const Estimulo& e) const { return e.tipo == TIPO_INTRUSO && e.objetivo.GetBicho() == Intruso(); }

    // ---- Activity 14 ----
    void EmpiezaRodeo()
    {
        QuitaOcupado();
        s.PonFase(FASE_14_RODEA);
        // Only an object whose body is a polygon has corners to go round.
        Bicho* objeto = BichoDeEnlace(s.args.act14.enlace);
        VolumenColision* volumen = objeto != nullptr ? objeto->GetVolumenColision() : nullptr;
        if (s.dueno == nullptr || volumen == nullptr || volumen->GetTipo() != VOLUMEN_POLIGONO) {
            s.VuelveANormal();
            return;
        }
        const Poligono2D& contorno = volumen->GetPoligonoMundo(objeto->GetPosicion(), int32_t(objeto->GetAngulo()));
        // An outline with no corners left (none, or fewer than three apart) ends the search.
        ArrayPuntos& esquinas = s.paresPuntos;
        if (contorno.cuenta == 0 || esquinas.Redimensiona(contorno.cuenta) != 0) {
            esquinas.Redimensiona(0);
            s.VuelveANormal();
            return;
        }
        const Vector3D& yo = s.dueno->GetPosicion();
        int32_t cercana = 0;
        float mejor = 0.0f;
        for (uint32_t i = 0; i < contorno.cuenta; ++i) {
            esquinas.puntos[i] = {contorno.vertices[i].x, contorno.vertices[i].y};
            const float dx = contorno.vertices[i].x - yo.x, dy = contorno.vertices[i].y - yo.y;
            const float d = dx * dx + dy * dy;
            if (i == 0 || d < mejor) {
                cercana = int32_t(i);
                mejor = d;
            }
        }
        int32_t* w = s.args.act14Palabras;
        w[RODEO_ESQUINA] = cercana;
        w[RODEO_SUBPASO] = RODEO_VA_A_ESQUINA;
        w[RODEO_PENDIENTES] = ESQUINAS_DONDE_PARA;
        if (!AndaARodeo()) s.VuelveANormal();
    }
    bool AndaARodeo()
    {
        PosicionObjetivo punto;
        if (!PuntoDeRodeo(s.args.act14Palabras[RODEO_ESQUINA], punto)) return false;
        Corre(punto, false);
        return true;
    }
    // The next corner round the outline; an outline with no corners has none.
    bool Siguiente()
    {
        const int32_t esquinas = int32_t(s.paresPuntos.cuenta);
        if (esquinas <= 0) return false;
        int32_t& esquina = s.args.act14Palabras[RODEO_ESQUINA];
        esquina = (esquina + 1) % esquinas;
        return true;
    }
    void PasoRodeo(int32_t movimiento)
    {
        int32_t* w = s.args.act14Palabras;
        switch (w[RODEO_SUBPASO]) {
        case RODEO_VA_A_ESQUINA:
            if (movimiento == GM_CONSEGUIDO) {
                w[RODEO_SUBPASO] = RODEO_GIRA;
                if (s.gestorMovimiento) s.gestorMovimiento->EncararAngulo(uint32_t(w[RODEO_ANGULO]), 1);
            } else if (Acabado(movimiento)) {
                s.VuelveANormal();
            }
            return;
        case RODEO_PASA_ESQUINA:
            if (movimiento == GM_CONSEGUIDO) {
                w[RODEO_SUBPASO] = RODEO_VA_A_ESQUINA;
                if (!Siguiente() || !AndaARodeo()) s.VuelveANormal();
            } else if (Acabado(movimiento)) {
                s.VuelveANormal();
            }
            return;
        case RODEO_GIRA:
            if (movimiento == GM_CONSEGUIDO) {
                w[RODEO_SUBPASO] = RODEO_MIRA;
                w[RODEO_TICKS] = TICKS_MIRA_ESQUINA;
            } else if (Acabado(movimiento)) {
                s.VuelveANormal();
            }
            return;
        case RODEO_MIRA:
            if (w[RODEO_TICKS] > 0) {
                --w[RODEO_TICKS];
                return;
            }
            if (--w[RODEO_PENDIENTES] <= 0) {
                s.VuelveANormal();
                return;
            }
            w[RODEO_SUBPASO] = RODEO_PASA_ESQUINA;
            if (!Siguiente() || !AndaARodeo()) {
                s.VuelveANormal();
                return;
            }
            --w[RODEO_TICKS];
            return;
        default: s.VuelveANormal(); return;
        }
    }
    // The waypoint 30 units out from corner `indice` and the floor it lies on (false when it has
    // none); the angle from the object's centre to the corner is kept as the facing there.
    bool PuntoDeRodeo(int32_t indice, PosicionObjetivo& punto)
    {
        const ArrayPuntos& esquinas = s.paresPuntos;
        const int32_t n = int32_t(esquinas.cuenta);
        Bicho* objeto = BichoDeEnlace(s.args.act14.enlace);
        if (indice < 0 || indice >= n || objeto == nullptr || s.dueno == nullptr) return false;
        const Punto2D c = esquinas.puntos[indice];
        const Punto2D p = esquinas.puntos[indice == 0 ? n - 1 : indice - 1];
        const float a = UnidadesARadianes(int32_t(GIRO_ESQUINA));
        const float dx = p.x - c.x, dy = p.y - c.y;
        const float rx = dx * std::cos(a) - dy * std::sin(a), ry = dy * std::cos(a) + dx * std::sin(a);
        const float largo = std::sqrt(rx * rx + ry * ry);
        const Vector3D& centro = objeto->GetPosicion();
        s.args.act14Palabras[RODEO_ANGULO] = AnguloDeVector(c.x - centro.x, c.y - centro.y);
        if (!(largo > 0.0f)) return false;
        Vector3D destino{c.x + rx / largo * DISTANCIA_ESQUINA, c.y + ry / largo * DISTANCIA_ESQUINA, centro.z};
        // The floor there, as the straight walk from the soldier finds it; a blocked walk aims one
        // unit beyond the point, away from him.
        PoligonoMapa* desde = s.dueno->GetPoligono();
        const int32_t escenario = GetEscenarioDePoligono(desde);
        GeometriaEscenario* geometria =
            g_Mundo != nullptr && escenario >= 0 ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
        if (geometria == nullptr) return false;
        PoligonoMapa* suelo = nullptr;
        const Vector3D& yo = s.dueno->GetPosicion();
        if (!geometria->IsCaminoLibre(yo, destino, desde, RADIO_PASO, RADIO_PASO, &suelo, nullptr, nullptr))
            destino = UnoMasLejos(yo, destino);
        if (suelo == nullptr) return false;
        punto = {destino, suelo};
        return true;
    }
};

// ---- Activity 13 ------------------------------------------------------------------------------

void ComporAlemanScript::IniciaEnfrentarIntruso(const ReferenciaObjetivo& ref)
{
    Bicho* intruso = ref.GetBicho();
    const PosicionObjetivo donde = ref.GetPosicion();
    // The weapon stays drawn: this start never waits for the holster.
    TerminaEstado(1);
    EmpiezaActividad(13, FASE_13_MIRA);
    PonIcono(ICONO_VA_A_ACTUAR, 15);
    args.act13.enlace.Enlaza(intruso);
    args.act13.pos = donde;
    args.act13Bytes[0] = 0;
    PiezasIntruso p{*this};
    p.QuitaOcupado();
    if (gestorMovimiento) gestorMovimiento->Cancela();
    p.Mira();
}

void ComporAlemanScript::ActualizaEnfrentarIntruso()
{
    PiezasIntruso p{*this};
    const int32_t fase = bloque.faseActividad;
    Estimulo e;
    // An enemy or a point to fire at takes over at once, unless he is aiming, or the weapon is
    // busy being aimed, holstered or drawn. Any other kind is left for the phase.
    if (fase != FASE_13_APUNTA && !IsDisparadorOcupado() && sentidos && sentidos->cola.CopiaFrente(e) &&
        (e.tipo == TIPO_ENEMIGO || e.tipo == TIPO_PUNTO) && p.TomaEstimuloNuevo(e)) {
        AtacaObjetivo(e.objetivo);
        return;
    }
    switch (fase) {
    case FASE_13_MIRA: {
        const int32_t cono = conoVision ? conoVision->GetTipoEstado() : 1;
        if (cono != 1 && cono != 2) return;
        if (p.TomaEstimuloNuevo(e)) {
            if (p.Mismo(e)) {
                p.Alcanza();
                p.Apunta();
            } else {
                p.CambiaDeIntruso(e);
            }
            return;
        }
        p.Decide();
        return;
    }
    case FASE_13_APUNTA:
        // While the aim is under way (a shooter that could not aim, with no weapon or no
        // ammunition, is not waited for).
        if (disparador && disparador->estado == DISPARADOR_DISPARANDO) return;
        if (p.TomaEstimuloNuevo(e)) {
            if (e.tipo == TIPO_ENEMIGO || e.tipo == TIPO_PUNTO) {
                AtacaObjetivo(e.objetivo);
            } else if (p.Mismo(e)) {
                if (!Vivo(p.Intruso())) {
                    p.Vigila();
                } else {
                    p.Alcanza();
                    p.Apunta();
                }
            } else if (!p.CambiaDeIntruso(e)) {
                p.Decide();
            }
            return;
        }
        if (!Vivo(p.Intruso()))
            VuelveANormal();
        else
            p.Decide();
        return;
    case FASE_13_PERSIGUE:
        if (p.TomaEstimuloNuevo(e)) {
            // Seen again while chased: looked at, and then aimed at rather than chased.
            if (p.Mismo(e)) {
                p.MiraOtraVez();
                return;
            }
            if (p.CambiaDeIntruso(e)) return;
        }
        if (args.act13Bytes[0]) {
            if (disparador && disparador->estado != DISPARADOR_APUNTADO_TERMINADO) return;
            p.Corre(args.act13.pos, false);
            args.act13Bytes[0] = 0;
            return;
        }
        if (Acabado(p.Movimiento())) p.Vigila();
        return;
    case FASE_13_VIGILA: {
        if (p.TomaEstimuloNuevo(e)) {
            if (p.Mismo(e)) {
                p.MiraOtraVez();
                return;
            }
            if (p.CambiaDeIntruso(e)) return;
        }
        const int32_t cono = conoVision ? conoVision->GetTipoEstado() : 1;
        if (cono == 1 || cono == 2) VuelveANormal();
        return;
    }
    default: VuelveANormal(); return;
    }
}

void ComporAlemanScript::TerminaEnfrentarIntruso()
{
    PiezasIntruso p{*this};
    p.QuitaOcupado();
    p.TerminaFase();
}

// ---- Activity 14 ------------------------------------------------------------------------------

void ComporAlemanScript::IniciaRodearObjeto(const ReferenciaObjetivo& ref)
{
    if (!PuedeMoverse()) {
        if (sentidos) sentidos->FijaBloqueo(TIPO_OBJETO, TICKS_BLOQUEO);
        EncogeHombros();
        return;
    }
    Bicho* objeto = ref.GetBicho();
    args.act14.enlace.Enlaza(objeto);
    args.act14.pos = ref.GetPosicion();
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 14;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(14, FASE_14_VA);
    PiezasIntruso{*this}.QuitaOcupado();
    PonFase(FASE_14_VA);
    // An object that is gone (a replayed start) is not gone round.
    if (objeto == nullptr || !gestorMovimiento ||
        gestorMovimiento->AproximaABicho(objeto, VELOCIDAD_CARRERA, 1, 0, 2, 7, 75))
        VuelveANormal();
}

void ComporAlemanScript::ActualizaRodearObjeto()
{
    PiezasIntruso p{*this};
    Estimulo e;
    if (p.TomaEstimuloNuevo(e)) {
        if (e.tipo == TIPO_ENEMIGO || e.tipo == TIPO_PUNTO) {
            AtacaObjetivo(e.objetivo);
            return;
        }
        if (e.tipo == TIPO_INTRUSO) {
            IniciaEnfrentarIntruso(e.objetivo);
            return;
        }
    }
    const int32_t movimiento = p.Movimiento();
    switch (bloque.faseActividad) {
    case FASE_14_VA:
        if (movimiento == GM_CONSEGUIDO) {
            p.QuitaOcupado();
            PonFase(FASE_14_BUSCA);
            if (const int32_t buscar = GetIndiceAnimacion("BUSCAR"); buscar != -1) PideAnimacion(buscar);
        } else if (Acabado(movimiento)) {
            VuelveANormal();
        }
        return;
    case FASE_14_BUSCA:
        if (reproductor && animacionEspecial != -1 && reproductor->estado != REPRODUCTOR_TERMINADO) return;
        CancelaAnimacion();
        p.EmpiezaRodeo();
        return;
    case FASE_14_RODEA: p.PasoRodeo(movimiento); return;
    default: VuelveANormal(); return;
    }
}

void ComporAlemanScript::TerminaRodearObjeto() { PiezasIntruso{*this}.QuitaOcupado(); }
