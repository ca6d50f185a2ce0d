// Activities 7 and 15: going to look at a reported point (crouched, the nearest sniper told to
// cover it, then a wide sweep of 200 ticks there), and searching a spot a changed object points
// to (walk beside it, face the way it points, the search animation).
#include <cmath>
#include <cstring>

#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/ConsultasSoldado.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CLista.h"

namespace {

constexpr int32_t FASE_7_VA = 33;
constexpr int32_t FASE_7_BARRE = 34;
constexpr int32_t FASE_15_VA = 57;
constexpr int32_t FASE_15_MIRA = 58;
constexpr int32_t FASE_15_GIRA = 59;
constexpr int32_t FASE_15_BUSCA = 60;

constexpr int32_t ICONO_BUSCANDO = 22;
constexpr int32_t ICONO_VA_A_ACTUAR = 23;
constexpr int32_t TICKS_MIRAR_ZONA = 200;
constexpr float MAS_ALLA_DEL_PUNTO = 40.0f;
constexpr float JUNTO_AL_PUNTO = 10.0f;
constexpr float RADIO_PASO = 10.0f;
constexpr int32_t TICKS_BLOQUEO = 3000;
constexpr int32_t TIPOS_CUERPO[] = {30, 31, 35, 36};
constexpr int32_t EVENTO_CUBRE_PUNTO = 207;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;
constexpr uint32_t FUERA_DE_COMBATE = 0x21;
constexpr uint32_t ENTIDAD_CUERPO = 0x1;

constexpr double PI = 3.14159265358979323846;

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

Bicho* BuscaFrancotiradorCercano(const PosicionObjetivo& punto)
{
    if (g_Mundo == nullptr) return nullptr;
    Bicho* mejor = nullptr;
    float mejorDistancia = 0.0f;
    CIteradorLista<Bicho*> it;
    for (it.Inicia(&g_Mundo->Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza()) {
        Bicho* b = it.Actual();
        if (b == nullptr || !b->IsEstado(PALABRA_ENTIDAD, ENTIDAD_ARMA_LARGA) ||
            b->IsEstado(PALABRA_ENTIDAD, FUERA_DE_COMBATE))
            continue;
        const float d = Distancia2(b->GetPosicion(), punto.posicion);
        if (mejor == nullptr || d < mejorDistancia) {
            mejor = b;
            mejorDistancia = d;
        }
    }
    it.Termina();
    return mejor;
}

// ---- Activity 7 -------------------------------------------------------------------------------

void ComporAlemanScript::IniciaIrAVer(const ReferenciaObjetivo& ref, Bicho* segundo)
{
    args.act7.enlace.Enlaza(ref.GetBicho());
    args.act7.pos = ref.GetPosicion();
    args.act7Bicho2 = segundo;
    if (TerminaEstado(1) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 7;
        AplazaHastaEnfundar(1);
        return;
    }
    if (gestorMovimiento) gestorMovimiento->Cancela();
    Bicho* ente = BichoDeEnlace(args.act7.enlace);
    if (!PuedeMoverse()) {
        if (sentidos) {
            if (ente != nullptr && ente->IsEstado(PALABRA_ENTIDAD, ENTIDAD_CUERPO)) sentidos->MarcaCuerpoAtendido(ente);
            for (int32_t t : TIPOS_CUERPO) sentidos->FijaBloqueo(t, TICKS_BLOQUEO);
        }
        EncogeHombros();
        return;
    }
    if (ente != nullptr) {
        PosicionObjetivo aviso = args.act7.pos;
        if (segundo != nullptr) aviso = {segundo->GetPosicion(), segundo->GetPoligono()};
        if (Bicho* francotirador = BuscaFrancotiradorCercano(aviso))
            francotirador->RecibeEvento(EVENTO_CUBRE_PUNTO, &aviso);
    }
    EmpiezaActividad(7, FASE_7_VA);
    PonIcono(ICONO_VA_A_ACTUAR, 50);
    PonFase(FASE_7_VA);
    if (ente == nullptr || dueno == nullptr) return;
    const PosicionObjetivo aqui{dueno->GetPosicion(), dueno->GetPoligono()};
    const PosicionObjetivo destino = PuntoADistanciaHacia(aqui, args.act7.pos, MAS_ALLA_DEL_PUNTO);
    if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
    if (gestorMovimiento)
        gestorMovimiento->IrAPosicion({destino.posicion.x, destino.posicion.y, destino.posicion.z, destino.poligono},
                                      3.0f, 0, 5, 1, 7, 75);
    if (conoVision) {
        const PosicionObjetivo suya{ente->GetPosicion(), ente->GetPoligono()};
        if (IsEnMiEscenario(suya)) {
            conoVision->SigueObjetivoPos(suya, 73);
        } else {
            conoVision->Detiene();
            conoVision->Barre();
        }
    }
}

void ComporAlemanScript::ActualizaIrAVer()
{
    if (ReaccionaAEstimulo(false)) return;
    if (bloque.faseActividad == FASE_7_VA) {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e == GM_CONSEGUIDO || e == GM_FALLIDO) {
            PonFase(FASE_7_BARRE);
            if (conoVision) conoVision->IniciaBarridoAmplio(2);
            args.act7Palabra = TICKS_MIRAR_ZONA;
        }
        return;
    }
    if (args.act7Palabra > 0) {
        --args.act7Palabra;
        return;
    }
    VuelveANormal();
}

void ComporAlemanScript::TerminaIrAVer()
{
    if (bloque.faseActividad == FASE_7_VA && gestorMovimiento) gestorMovimiento->Cancela();
    if (conoVision) conoVision->Detiene();
    QuitaIcono();
}

// ---- Activity 15 ------------------------------------------------------------------------------

void ComporAlemanScript::IniciaBuscarPunto(const RegistroBusqueda& registro)
{
    args.act15Bicho = registro.bicho;
    std::memcpy(args.act15Datos, &registro.angulo, sizeof registro.angulo);
    std::memcpy(args.act15Datos + 4, registro.palabras, sizeof registro.palabras);
    args.act15Pos = registro.posicion;
    if (TerminaEstado(0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = 15;
        AplazaHastaEnfundar(1);
        return;
    }
    EmpiezaActividad(15, FASE_15_VA);
    PonIcono(ICONO_VA_A_ACTUAR, 15);
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    PonFase(FASE_15_VA);
    // The waypoint: 10 units from the record's place the way its angle points.
    float grados = 0.0f;
    std::memcpy(&grados, args.act15Datos, sizeof grados);
    const uint32_t binario =
        static_cast<uint32_t>(static_cast<int64_t>(std::trunc(double(grados) * 4294967296.0 / 360.0)));
    const double radianes = double(binario) * 2.0 * PI / 4294967296.0;
    const Vector3D& origen = args.act15Pos.posicion;
    Vector3D punto{origen.x + float(JUNTO_AL_PUNTO * std::cos(radianes)),
                   origen.y + float(JUNTO_AL_PUNTO * std::sin(radianes)), origen.z};
    args.act15Ente.Enlaza(args.act15Bicho);
    Empareja(args.act15Bicho, -1);
    PoligonoMapa* poligono = args.act15Pos.poligono;
    const int32_t escenario = GetEscenarioDePoligono(poligono);
    GeometriaEscenario* geometria =
        g_Mundo != nullptr && escenario >= 0 ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    PoligonoMapa* destino = poligono;
    if (geometria != nullptr && poligono != nullptr &&
        !geometria->IsCaminoLibre(origen, punto, poligono, RADIO_PASO, RADIO_PASO, &destino, nullptr, nullptr))
        punto = UnoMasLejos(origen, punto);
    if (bloque.estado != SOLDADO_COMANDO && dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
    if (gestorMovimiento)
        gestorMovimiento->IrAPosicion({punto.x, punto.y, punto.z, destino != nullptr ? destino : poligono}, 5.5f, 1, 0,
                                      1, 7, 75);
}

void ComporAlemanScript::TerminaFaseBuscarPunto()
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (bloque.faseActividad == FASE_15_VA) Desempareja();
    if (bloque.faseActividad == FASE_15_BUSCA) {
        QuitaIcono();
        CancelaAnimacion();
    }
}

void ComporAlemanScript::ActualizaBuscarPunto()
{
    if (ReaccionaAEstimulo(false)) return;
    const int32_t movimiento = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
    switch (bloque.faseActividad) {
    case FASE_15_VA:
        if (movimiento == GM_CONSEGUIDO) {
            TerminaFaseBuscarPunto();
            if (gestorMovimiento) gestorMovimiento->Cancela();
            PonFase(FASE_15_MIRA);
            if (conoVision) conoVision->PonEstadoFijo();
        } else if (movimiento == GM_FALLIDO) {
            VuelveANormal();
        }
        return;
    case FASE_15_MIRA:
        if (conoVision && conoVision->GetTipoEstado() == 0) return;
        QuitaIcono();
        TerminaFaseBuscarPunto();
        if (gestorMovimiento) gestorMovimiento->Cancela();
        PonFase(FASE_15_GIRA);
        if (gestorMovimiento) {
            float grados = 0.0f;
            std::memcpy(&grados, args.act15Datos, sizeof grados);
            gestorMovimiento->EncararAngulo(
                static_cast<uint32_t>(static_cast<int64_t>(std::trunc(double(grados) * 4294967296.0 / 360.0))), 1);
        }
        return;
    case FASE_15_GIRA:
        if (movimiento != GM_CONSEGUIDO && movimiento != GM_FALLIDO) return;
        TerminaFaseBuscarPunto();
        PonFase(FASE_15_BUSCA);
        PonIcono(ICONO_BUSCANDO, -1);
        if (const int32_t buscar = GetIndiceAnimacion("BUSCAR"); buscar != -1) PideAnimacion(buscar);
        return;
    case FASE_15_BUSCA:
        if (!reproductor || reproductor->estado == REPRODUCTOR_TERMINADO || animacionEspecial == -1) VuelveANormal();
        return;
    default: VuelveANormal(); return;
    }
}

void ComporAlemanScript::TerminaBuscarPunto()
{
    TerminaFaseBuscarPunto();
    QuitaIcono();
    args.act15Ente.Desenlaza();
}
