// The recorded patrol's playback: each route step becomes one command of the movement manager, and
// the patrol waits for it to end before it plays the next. Its save block is in
// PatrullaGrabadaGraba.cpp.
#include "Juego/Motores/PatrullaGrabada.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "data/NodoDatos.h"

namespace {

// The terrain kind of a polygon; a point with no floor counts as dry land.
uint8_t Terreno(const PoligonoMapa* poligono)
{
    return poligono != nullptr ? poligono->tipoTerreno : uint8_t(TERRENO_TIERRA);
}

bool IsTierraFirme(uint8_t t) { return t == TERRENO_TIERRA || t == TERRENO_NIEVE; }

bool IsMojado(uint8_t t) { return t == TERRENO_AGUA || t == TERRENO_ORILLA || t == TERRENO_SUBMARINO; }

float DistanciaCuad(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// How far apart two headings are, as an unsigned binary angle up to a half turn.
uint32_t DiferenciaAngulo(uint32_t a, uint32_t b)
{
    const uint32_t d = a - b;
    return d > 0x80000000u ? 0u - d : d;
}

}  // namespace

PatrullaGrabada::PatrullaGrabada() = default;

PatrullaGrabada::~PatrullaGrabada() = default;

int32_t PatrullaGrabada::Lee(const NodoDatos* nodo)
{
    Reinicia();
    banco = std::make_unique<BancoRutas>();
    const NodoDatos* recorrido = nodo != nullptr ? nodo->GetHijo("RECPATRULLA") : nullptr;
    estado = banco->Lee(recorrido, cursor) == 0 ? PATRULLA_PARADA : PATRULLA_SIN_RUTA;
    configurado = 1;
    return 0;
}

void PatrullaGrabada::Reinicia()
{
    configurado = 0;
    banco.reset();
    estado = PATRULLA_SIN_RUTA;
    flagsRuta = FLAGS_RUTA_PATRULLA;
    claseMovilidad = CLASE_MOVILIDAD_PATRULLA;
    dueno = nullptr;
    gestorMovimiento = nullptr;
    cursor = CursorRuta{};
    repeticionesRestantes = 0;
    frames = 0;
    animacionPose = -1;
    posicionReanudacion = Vector3D{};
    poligonoReanudacion = nullptr;
    velocidad = VELOCIDAD_PATRULLA;
    corre = 0;
    postura = EL_NORMAL;
}

void PatrullaGrabada::Libera()
{
    if (!configurado) return;
    banco.reset();
    cursor.ruta = nullptr;
    configurado = 0;
}

bool PatrullaGrabada::GetPosicionReanudacion(Vector3D& posicion, PoligonoMapa*& poligono) const
{
    if (poligonoReanudacion == nullptr) return false;
    posicion = posicionReanudacion;
    poligono = poligonoReanudacion;
    return true;
}

bool PatrullaGrabada::IsGestorEnCurso() const
{
    return gestorMovimiento != nullptr && gestorMovimiento->GetEstado() == GM_EN_CURSO;
}

bool PatrullaGrabada::IsGestorConseguido() const
{
    return gestorMovimiento != nullptr && gestorMovimiento->GetEstado() == GM_CONSEGUIDO;
}

bool PatrullaGrabada::IsGestorFallido() const
{
    return gestorMovimiento != nullptr && gestorMovimiento->GetEstado() == GM_FALLIDO;
}

int32_t PatrullaGrabada::EstadoComoGestor(int32_t e)
{
    if (e == PATRULLA_PARADA) return GM_FALLIDO;
    if (e == PATRULLA_TERMINADA || e == PATRULLA_SALIDA) return GM_CONSEGUIDO;
    if (e >= PATRULLA_ANDANDO && e <= PATRULLA_VOLVIENDO) return GM_EN_CURSO;
    return GM_INACTIVO;
}

void PatrullaGrabada::Actualiza()
{
    if (dueno == nullptr || gestorMovimiento == nullptr) return;
    switch (estado) {
    case PATRULLA_ANDANDO:
    case PATRULLA_A_TRANSFER:
        if (IsGestorEnCurso()) return;
        // A walk that could not be made turns the character back along its route.
        if (IsGestorFallido() && banco) banco->InvierteCursor(cursor);
        AvanzaPaso();
        return;
    case PATRULLA_ESPERANDO:
        if (IsGestorEnCurso()) return;
        dueno->DesactivaFlasheo();
        AvanzaPaso();
        return;
    case PATRULLA_GIRANDO:
        if (IsGestorEnCurso()) return;
        dueno->RecibeEvento(EVENTO_PATRULLA_GIRADO, nullptr);
        AvanzaPaso();
        return;
    case PATRULLA_CAMBIANDO_POSTURA:
    case PATRULLA_BUCEANDO:
    case PATRULLA_EMERGIENDO:
    case PATRULLA_TRIGGER:
    case PATRULLA_CAMBIO_RUTA:
        if (IsGestorEnCurso()) return;
        AvanzaPaso();
        return;
    case PATRULLA_POSE: ActualizaPose(); return;
    case PATRULLA_VOLVIENDO: {
        if (IsGestorEnCurso()) return;
        const bool fallido = IsGestorFallido();
        // Back where it was stopped (or unable to get there): the place is no longer needed.
        poligonoReanudacion = nullptr;
        if (fallido || !EjecutaPaso()) AvanzaPaso();
        return;
    }
    default: return;
    }
}

void PatrullaGrabada::ActualizaPose()
{
    if (frames > 1 && !dueno->EnFrameAnimacion(animacionPose, frames - 1)) return;
    // A count of none or fewer still plays the pose once.
    if (--repeticionesRestantes <= 0) {
        dueno->QuitaAnimacion();
        dueno->DesactivaFlasheo();
        AvanzaPaso();
        return;
    }
    dueno->PonAnimacion(animacionPose, -1.0f, 1.0f);
    frames = dueno->GetFramesAnimacion(animacionPose);
}

void PatrullaGrabada::AvanzaPaso()
{
    if (!banco || cursor.ruta == nullptr) {
        estado = PATRULLA_TERMINADA;
        return;
    }
    int32_t direccion = cursor.direccion;
    int32_t paso = cursor.indice;
    bool recordado = paso >= 0 && paso < cursor.ruta->GetNumPasos();
    dueno->QuitaAnimacion();
    // Going round the route twice without starting anything is always enough to tell it never
    // will; the bound also ends a cursor that a damaged save left anywhere.
    const int64_t maximo = 2 * int64_t(cursor.ruta->GetNumPasos()) + 4;
    for (int64_t vuelta = 0; vuelta < maximo; ++vuelta) {
        const int32_t resultado = banco->AvanzaCursor(cursor);
        if (resultado == CURSOR_SALIDA) {
            estado = PATRULLA_SALIDA;
            return;
        }
        if (resultado == CURSOR_PARADO) break;
        if (resultado == CURSOR_ITERACIONES_HECHAS) {
            if (cursor.ruta != nullptr) banco->IndiceRuta(cursor.ruta->GetRutaAlFinal(), cursor);
            gestorMovimiento->Espera(0);
            estado = PATRULLA_CAMBIO_RUTA;
            return;
        }
        if (resultado == CURSOR_SIGUE) {
            if (EjecutaPaso()) return;
            // A route that runs past its end without stopping holds nothing more to play.
            if (cursor.ruta == nullptr || cursor.indice >= cursor.ruta->GetNumPasos()) break;
        }
        // Started from before the first step, the first step reached is where a round ends.
        if (!recordado) {
            recordado = true;
            direccion = cursor.direccion;
            paso = cursor.indice;
            continue;
        }
        if (cursor.direccion == direccion && cursor.indice == paso) break;
    }
    estado = PATRULLA_TERMINADA;
}

bool PatrullaGrabada::PasoNecesitaAccion()
{
    const EtapaRuta* etapa = banco ? banco->GetPaso(cursor) : nullptr;
    return etapa != nullptr && etapa->GetAccion() != nullptr;
}

bool PatrullaGrabada::EjecutaPaso()
{
    if (!PasoNecesitaAccion()) return false;
    EtapaRuta* etapa = banco->GetPaso(cursor);
    const AccionRuta& a = *etapa->GetAccion();
    GestorMovimiento& g = *gestorMovimiento;
    switch (a.tipo) {
    case PASO_RUTA_IR_A_PUNTO:
        if (a.poligono == dueno->GetPoligono() &&
            DistanciaCuad(dueno->GetPosicion(), a.posicion) < DISTANCIA_CUAD_PUNTO_ALCANZADO)
            return false;
        return VeAPunto(a);
    case PASO_RUTA_AGACHARSE:
        g.CambiaEstadoLogico(EL_AGACHADO, nullptr);
        estado = PATRULLA_CAMBIANDO_POSTURA;
        return true;
    case PASO_RUTA_LEVANTARSE:
        g.CambiaEstadoLogico(EL_NORMAL, nullptr);
        estado = PATRULLA_CAMBIANDO_POSTURA;
        return true;
    case PASO_RUTA_ARRODILLARSE:
        g.CambiaEstadoLogico(EL_ARRODILLADO, nullptr);
        estado = PATRULLA_CAMBIANDO_POSTURA;
        return true;
    case PASO_RUTA_ESPERAR:
        g.Espera(a.tiempo);
        dueno->ActivaFlasheo();
        dueno->SetMotorEvitaBichos(0);
        estado = PATRULLA_ESPERANDO;
        return true;
    case PASO_RUTA_ENCARARSE:
        if (DiferenciaAngulo(dueno->GetAngulo(), a.angulo) < ANGULO_ENCARADO) return false;
        dueno->RecibeEvento(EVENTO_PATRULLA_GIRA, nullptr);
        g.EncararAngulo(a.angulo, 1);
        estado = PATRULLA_GIRANDO;
        return true;
    case PASO_RUTA_IR_A_TRANSFER:
        velocidad = a.velocidad;
        corre = a.modo == MODO_RUTA_CORRIENDO ? 1 : 0;
        postura = a.modo == MODO_RUTA_AGACHADO ? EL_AGACHADO : EL_NORMAL;
        g.IrABicho(etapa->GetObjetivo(), velocidad, corre, postura, 1, claseMovilidad, flagsRuta);
        estado = PATRULLA_A_TRANSFER;
        return true;
    case PASO_RUTA_BUCEAR:
        g.Bucea();
        estado = PATRULLA_BUCEANDO;
        return true;
    case PASO_RUTA_EMERGER:
        g.SubeASuperficie();
        estado = PATRULLA_EMERGIENDO;
        return true;
    case PASO_RUTA_LANZAR_TRIGGER:
        LanzaEventoIntendencia(a.codigo);
        g.Espera(0);
        estado = PATRULLA_TRIGGER;
        return true;
    case PASO_RUTA_ENLAZAR_CON_RUTA:
        banco->IndiceRuta(a.ruta, cursor);
        g.Espera(0);
        estado = PATRULLA_CAMBIO_RUTA;
        return true;
    case PASO_RUTA_POSE_REPETIDA:
        repeticionesRestantes = a.repeticiones;
        animacionPose = a.animacion;
        frames = dueno->GetFramesAnimacion(animacionPose);
        dueno->PonAnimacion(animacionPose, -1.0f, 1.0f);
        dueno->SetMotorEvitaBichos(0);
        dueno->ActivaFlasheo();
        estado = PATRULLA_POSE;
        return true;
    default:
        // Stooping and the pose set pieces have nothing to start here: the step is done at once
        // and the next one plays, so that the patrol does not wait on a command never given.
        return false;
    }
}

bool PatrullaGrabada::VeAPunto(const AccionRuta& a)
{
    velocidad = a.velocidad;
    corre = a.modo == MODO_RUTA_CORRIENDO ? 1 : 0;
    postura = a.modo == MODO_RUTA_AGACHADO ? EL_AGACHADO : EL_NORMAL;
    OrdenaAndar(a.posicion, a.poligono, true);
    dueno->DesactivaFlasheo();
    estado = PATRULLA_ANDANDO;
    return true;
}

void PatrullaGrabada::VuelveAPosicion()
{
    OrdenaAndar(posicionReanudacion, poligonoReanudacion, false);
    estado = PATRULLA_VOLVIENDO;
}

void PatrullaGrabada::OrdenaAndar(const Vector3D& destino, PoligonoMapa* poligonoDestino, bool ajusteSubmarino)
{
    const uint8_t desde = Terreno(dueno->GetPoligono()), hacia = Terreno(poligonoDestino);
    const PosMundo pos{destino.x, destino.y, destino.z, poligonoDestino};
    GestorMovimiento& g = *gestorMovimiento;
    if (IsMojado(desde) && IsTierraFirme(hacia)) {
        g.IrAPosicionSaliendoDelAgua(pos, velocidad, corre, postura, 1, claseMovilidad, flagsRuta);
    } else if ((IsTierraFirme(desde) || desde == TERRENO_ORILLA) && hacia == TERRENO_AGUA) {
        g.IrAPosicionEntrandoEnAgua(pos, velocidad, corre, postura, 1, claseMovilidad, flagsRuta);
    } else if (ajusteSubmarino && desde == TERRENO_SUBMARINO) {
        g.IrAPosicion(pos, velocidad, corre, postura, 1, CLASE_MOVILIDAD_SUBMARINA, flagsRuta | FLAG_RUTA_SUBMARINA);
    } else {
        g.IrAPosicion(pos, velocidad, corre, postura, 1, claseMovilidad, flagsRuta);
    }
}

void PatrullaGrabada::Detiene()
{
    if (dueno != nullptr) dueno->SetMotorEvitaBichos(1);
    estado = PATRULLA_PARADA;
    if (dueno != nullptr) {
        dueno->DesactivaFlasheo();
        dueno->QuitaAnimacion();
    }
    if (gestorMovimiento != nullptr) gestorMovimiento->Cancela();
    if (dueno != nullptr) {
        posicionReanudacion = dueno->GetPosicion();
        poligonoReanudacion = dueno->GetPoligono();
    }
}

void PatrullaGrabada::Continua()
{
    if (dueno == nullptr || gestorMovimiento == nullptr) return;
    if (poligonoReanudacion == nullptr) {
        AvanzaPaso();
        return;
    }
    // Cancelling a patrol that plays stops it again, which would put the place to go back to where
    // the character stands now: the place kept is the one it was stopped at.
    const Vector3D posicion = posicionReanudacion;
    PoligonoMapa* const poligono = poligonoReanudacion;
    gestorMovimiento->Cancela();
    posicionReanudacion = posicion;
    poligonoReanudacion = poligono;
    VuelveAPosicion();
}

int32_t PatrullaGrabada::AsignaRuta(Ruta* ruta)
{
    if (!banco) banco = std::make_unique<BancoRutas>();
    banco->SetCursor(ruta, cursor);
    if (ruta == nullptr || !ruta->TienePasos()) {
        estado = PATRULLA_SIN_RUTA;
        return 1;
    }
    return 0;
}

int32_t PatrullaGrabada::AsignaRutaPorCodigo(uint32_t codigo)
{
    if (!banco || banco->CursorPorCodigo(codigo, cursor) != 0 || cursor.ruta == nullptr || !cursor.ruta->TienePasos()) {
        estado = PATRULLA_SIN_RUTA;
        return 1;
    }
    return 0;
}
