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

// ---- What both share --------------------------------------------------------------------------

bool ComporAlemanScript::TomaEstimuloNuevo(Estimulo& e)
{
    if (!sentidos) return false;
    Sentidos& s = *sentidos;
    if (!(s.frenteNuevo || s.frenteCambiado || s.quedanEstimulos) || !s.cola.CopiaFrente(e)) return false;
    s.frenteNuevo = s.quedanEstimulos = 0;
    return true;
}

Bicho* ComporAlemanScript::GetIntruso() const { return BichoDeEnlace(args.act13.enlace); }

bool ComporAlemanScript::CambiaDeIntruso(const Estimulo& e)
{
    if (e.tipo == TIPO_INTRUSO && e.objetivo.GetBicho() != GetIntruso()) {
        IniciaEnfrentarIntruso(e.objetivo);
        return true;
    }
    if (e.tipo == TIPO_OBJETO) {
        // Refused by a soldier who may not leave his place: the kind is ignored and he shrugs.
        IniciaRodearObjeto(e.objetivo);
        return true;
    }
    return false;
}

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
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    MiraAlIntruso();
}

void ComporAlemanScript::TerminaFaseIntruso()
{
    if (bloque.faseActividad == FASE_13_APUNTA && dueno != nullptr) dueno->DesactivaFlasheo();
    if (bloque.faseActividad == FASE_13_PERSIGUE) QuitaIcono();
}

void ComporAlemanScript::MiraAlIntruso()
{
    TerminaFaseIntruso();
    PonFase(FASE_13_MIRA);
    if (!IsEnMiEscenario(args.act13.pos)) {
        VuelveANormal();
        return;
    }
    ReferenciaObjetivo ref;
    ref.SetBichoEnPosicion(GetIntruso(), args.act13.pos);
    if (conoVision) conoVision->MiraAObjetivo(ref, SOLICITUD_MIRAR);
}

void ComporAlemanScript::ApuntaAlIntruso()
{
    TerminaFaseIntruso();
    PonFase(FASE_13_APUNTA);
    if (disparador) disparador->PreparaDisparoBicho(GetIntruso());
    if (dueno != nullptr) dueno->ActivaFlasheo();
}

void ComporAlemanScript::VigilaIntruso()
{
    TerminaFaseIntruso();
    PonFase(FASE_13_VIGILA);
    if (conoVision) conoVision->PonEstadoFijo();
}

void ComporAlemanScript::DecideIntruso()
{
    if (!PuedeMoverse()) {
        VigilaIntruso();
        return;
    }
    TerminaFaseIntruso();
    PonFase(FASE_13_PERSIGUE);
    PonIcono(ICONO_BUSCANDO, -1);
    if (disparador && disparador->desenfundado == 1) {
        disparador->Enfunda();
        args.act13Bytes[0] = 1;
        return;
    }
    args.act13Bytes[0] = 0;
    if (gestorMovimiento) gestorMovimiento->IrAPosicionIA(AMundo(args.act13.pos), VELOCIDAD_CARRERA, 1, 0, 1, 7, 75);
}

void ComporAlemanScript::ActualizaEnfrentarIntruso()
{
    const int32_t fase = bloque.faseActividad;
    Estimulo e;
    // An enemy or a point to fire at takes over at once, unless he is aiming, or the weapon is
    // busy being aimed, holstered or drawn. Any other kind is left for the phase.
    if (fase != FASE_13_APUNTA && !IsDisparadorOcupado() && sentidos && sentidos->cola.CopiaFrente(e) &&
        (e.tipo == TIPO_ENEMIGO || e.tipo == TIPO_PUNTO) && TomaEstimuloNuevo(e)) {
        AtacaObjetivo(e.objetivo);
        return;
    }
    Bicho* intruso = GetIntruso();
    // The intruder seen again: where he is now.
    auto mismo = [&](const Estimulo& visto) {
        return visto.tipo == TIPO_INTRUSO && visto.objetivo.GetBicho() == intruso;
    };
    auto alcanza = [&] {
        if (intruso != nullptr) args.act13.pos = {intruso->GetPosicion(), intruso->GetPoligono()};
    };
    switch (fase) {
    case FASE_13_MIRA: {
        const int32_t cono = conoVision ? conoVision->GetTipoEstado() : 1;
        if (cono != 1 && cono != 2) return;
        if (TomaEstimuloNuevo(e)) {
            if (mismo(e)) {
                alcanza();
                ApuntaAlIntruso();
            } else {
                CambiaDeIntruso(e);
            }
            return;
        }
        DecideIntruso();
        return;
    }
    case FASE_13_APUNTA: {
        // While the aim is under way (a shooter that could not aim, with no weapon or no
        // ammunition, is not waited for).
        if (disparador && disparador->estado == DISPARADOR_DISPARANDO) return;
        if (TomaEstimuloNuevo(e)) {
            if (e.tipo == TIPO_ENEMIGO || e.tipo == TIPO_PUNTO) {
                AtacaObjetivo(e.objetivo);
            } else if (mismo(e)) {
                if (!Vivo(intruso)) {
                    VigilaIntruso();
                } else {
                    alcanza();
                    ApuntaAlIntruso();
                }
            } else if (!CambiaDeIntruso(e)) {
                DecideIntruso();
            }
            return;
        }
        if (!Vivo(intruso))
            VuelveANormal();
        else
            DecideIntruso();
        return;
    }
    case FASE_13_PERSIGUE: {
        if (TomaEstimuloNuevo(e)) {
            // Seen again while chased: looked at, and then aimed at rather than chased.
            if (mismo(e)) {
                alcanza();
                if (gestorMovimiento) gestorMovimiento->Cancela();
                MiraAlIntruso();
                return;
            }
            if (CambiaDeIntruso(e)) return;
        }
        if (args.act13Bytes[0]) {
            if (disparador && disparador->estado != DISPARADOR_APUNTADO_TERMINADO) return;
            if (gestorMovimiento)
                gestorMovimiento->IrAPosicion(AMundo(args.act13.pos), VELOCIDAD_CARRERA, 1, 0, 1, 7, 75);
            args.act13Bytes[0] = 0;
            return;
        }
        if (Acabado(gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO)) VigilaIntruso();
        return;
    }
    case FASE_13_VIGILA: {
        if (TomaEstimuloNuevo(e)) {
            if (mismo(e)) {
                alcanza();
                if (gestorMovimiento) gestorMovimiento->Cancela();
                MiraAlIntruso();
                return;
            }
            if (CambiaDeIntruso(e)) return;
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
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    TerminaFaseIntruso();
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
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    PonFase(FASE_14_VA);
    // An object that is gone (a replayed start) is not gone round.
    if (objeto == nullptr || !gestorMovimiento ||
        gestorMovimiento->AproximaABicho(objeto, VELOCIDAD_CARRERA, 1, 0, 2, 7, 75))
        VuelveANormal();
}

void ComporAlemanScript::ActualizaRodearObjeto()
{
    Estimulo e;
    if (TomaEstimuloNuevo(e)) {
        if (e.tipo == TIPO_ENEMIGO || e.tipo == TIPO_PUNTO) {
            AtacaObjetivo(e.objetivo);
            return;
        }
        if (e.tipo == TIPO_INTRUSO) {
            IniciaEnfrentarIntruso(e.objetivo);
            return;
        }
    }
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    switch (bloque.faseActividad) {
    case FASE_14_VA:
        if (movimiento == GM_CONSEGUIDO) {
            if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
            PonFase(FASE_14_BUSCA);
            if (const int32_t buscar = GetIndiceAnimacion("BUSCAR"); buscar != -1) PideAnimacion(buscar);
        } else if (Acabado(movimiento)) {
            VuelveANormal();
        }
        return;
    case FASE_14_BUSCA:
        if (reproductor && animacionEspecial != -1 && reproductor->estado != REPRODUCTOR_TERMINADO) return;
        CancelaAnimacion();
        EmpiezaRodeo();
        return;
    case FASE_14_RODEA: PasoRodeo(movimiento); return;
    default: VuelveANormal(); return;
    }
}

void ComporAlemanScript::EmpiezaRodeo()
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    PonFase(FASE_14_RODEA);
    // Only an object whose body is a polygon has corners to go round.
    Bicho* objeto = BichoDeEnlace(args.act14.enlace);
    VolumenColision* volumen = objeto != nullptr ? objeto->GetVolumenColision() : nullptr;
    if (dueno == nullptr || volumen == nullptr || volumen->GetTipo() != VOLUMEN_POLIGONO) {
        VuelveANormal();
        return;
    }
    const Poligono2D& contorno = volumen->GetPoligonoMundo(objeto->GetPosicion(), int32_t(objeto->GetAngulo()));
    // An outline with no corners left (none, or fewer than three apart) ends the search.
    if (contorno.cuenta == 0 || paresPuntos.Redimensiona(contorno.cuenta) != 0) {
        paresPuntos.Redimensiona(0);
        VuelveANormal();
        return;
    }
    const Vector3D& yo = dueno->GetPosicion();
    int32_t cercana = 0;
    float mejor = 0.0f;
    for (uint32_t i = 0; i < contorno.cuenta; ++i) {
        paresPuntos.puntos[i] = {contorno.vertices[i].x, contorno.vertices[i].y};
        const float dx = contorno.vertices[i].x - yo.x, dy = contorno.vertices[i].y - yo.y;
        const float d = dx * dx + dy * dy;
        if (i == 0 || d < mejor) {
            cercana = int32_t(i);
            mejor = d;
        }
    }
    args.act14Palabras[RODEO_ESQUINA] = cercana;
    args.act14Palabras[RODEO_SUBPASO] = RODEO_VA_A_ESQUINA;
    args.act14Palabras[RODEO_PENDIENTES] = ESQUINAS_DONDE_PARA;
    if (!AndaARodeo()) VuelveANormal();
}

bool ComporAlemanScript::AndaARodeo()
{
    PosicionObjetivo punto;
    if (!PuntoDeRodeo(args.act14Palabras[RODEO_ESQUINA], punto)) return false;
    if (gestorMovimiento) gestorMovimiento->IrAPosicion(AMundo(punto), VELOCIDAD_CARRERA, 1, 0, 1, 7, 75);
    return true;
}

void ComporAlemanScript::PasoRodeo(int32_t movimiento)
{
    int32_t* w = args.act14Palabras;
    const int32_t esquinas = int32_t(paresPuntos.cuenta);
    // The next corner round the outline; an outline with no corners has none.
    auto siguiente = [&] {
        if (esquinas <= 0) return false;
        w[RODEO_ESQUINA] = (w[RODEO_ESQUINA] + 1) % esquinas;
        return true;
    };
    switch (w[RODEO_SUBPASO]) {
    case RODEO_VA_A_ESQUINA:
        if (movimiento == GM_CONSEGUIDO) {
            w[RODEO_SUBPASO] = RODEO_GIRA;
            if (gestorMovimiento) gestorMovimiento->EncararAngulo(uint32_t(w[RODEO_ANGULO]), 1);
        } else if (Acabado(movimiento)) {
            VuelveANormal();
        }
        return;
    case RODEO_PASA_ESQUINA:
        if (movimiento == GM_CONSEGUIDO) {
            w[RODEO_SUBPASO] = RODEO_VA_A_ESQUINA;
            if (!siguiente() || !AndaARodeo()) VuelveANormal();
        } else if (Acabado(movimiento)) {
            VuelveANormal();
        }
        return;
    case RODEO_GIRA:
        if (movimiento == GM_CONSEGUIDO) {
            w[RODEO_SUBPASO] = RODEO_MIRA;
            w[RODEO_TICKS] = TICKS_MIRA_ESQUINA;
        } else if (Acabado(movimiento)) {
            VuelveANormal();
        }
        return;
    case RODEO_MIRA:
        if (w[RODEO_TICKS] > 0) {
            --w[RODEO_TICKS];
            return;
        }
        if (--w[RODEO_PENDIENTES] <= 0) {
            VuelveANormal();
            return;
        }
        w[RODEO_SUBPASO] = RODEO_PASA_ESQUINA;
        if (!siguiente() || !AndaARodeo()) {
            VuelveANormal();
            return;
        }
        --w[RODEO_TICKS];
        return;
    default: VuelveANormal(); return;
    }
}

bool ComporAlemanScript::PuntoDeRodeo(int32_t indice, PosicionObjetivo& punto)
{
    const int32_t esquinas = int32_t(paresPuntos.cuenta);
    Bicho* objeto = BichoDeEnlace(args.act14.enlace);
    if (indice < 0 || indice >= esquinas || objeto == nullptr || dueno == nullptr) return false;
    const Punto2D c = paresPuntos.puntos[indice];
    const Punto2D p = paresPuntos.puntos[indice == 0 ? esquinas - 1 : indice - 1];
    const float a = UnidadesARadianes(int32_t(GIRO_ESQUINA));
    const float dx = p.x - c.x, dy = p.y - c.y;
    const float rx = dx * std::cos(a) - dy * std::sin(a), ry = dy * std::cos(a) + dx * std::sin(a);
    const float largo = std::sqrt(rx * rx + ry * ry);
    const Vector3D& centro = objeto->GetPosicion();
    args.act14Palabras[RODEO_ANGULO] = AnguloDeVector(c.x - centro.x, c.y - centro.y);
    if (!(largo > 0.0f)) return false;
    Vector3D destino{c.x + rx / largo * DISTANCIA_ESQUINA, c.y + ry / largo * DISTANCIA_ESQUINA, centro.z};
    // The floor there, as the straight walk from the soldier finds it; a blocked walk aims one
    // unit beyond the point, away from him.
    PoligonoMapa* desde = dueno->GetPoligono();
    const int32_t escenario = GetEscenarioDePoligono(desde);
    GeometriaEscenario* geometria =
        g_Mundo != nullptr && escenario >= 0 ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    if (geometria == nullptr) return false;
    PoligonoMapa* suelo = nullptr;
    const Vector3D& yo = dueno->GetPosicion();
    if (!geometria->IsCaminoLibre(yo, destino, desde, RADIO_PASO, RADIO_PASO, &suelo, nullptr, nullptr))
        destino = UnoMasLejos(yo, destino);
    if (suelo == nullptr) return false;
    punto = {destino, suelo};
    return true;
}

void ComporAlemanScript::TerminaRodearObjeto()
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
}
