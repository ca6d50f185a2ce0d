// What a patrolling soldier does by itself when something happens to its body: a hit, death,
// removal, being pushed out of the way, knocked down and stunned, tied and freed, undressed,
// carried, visited, dissolving. While down it is set aside in its patrol (states 46 to 50 are its
// own business): it falls (50), lies stunned (49) or tied (48), then walks back to the sergeant
// (47) and is taken back into the squad, or, unfit (undressed or disarmed), runs to a refuge
// (46) and leaves the world. A killed soldier stays as a body (44) until it is told to dissolve.
#include <cstdint>

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/IA/DatosSoldado.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Percepcion/Vista.h"
#include "base/CLista.h"
#include "data/Dificultad.h"

namespace {

// The owner's words: its category flags (two words), its state flags, its action mask.
constexpr PalabraEstadoBicho PALABRA_CATEGORIAS = PALABRA_CRIATURA;
constexpr PalabraEstadoBicho PALABRA_CATEGORIAS_2 = PALABRA_CRIATURA_2;
constexpr PalabraEstadoBicho PALABRA_FLAGS_ESTADO = PALABRA_ENTIDAD;
constexpr PalabraEstadoBicho PALABRA_MASCARA_ACCION = PALABRA_COMPOR_1;  // the first object mask

// Character flags 1 and 14 (a seen character that calls the squad to arms), 19 (down), 27 (tied)
// and 37 (undressed, in the second word).
constexpr uint32_t CATEGORIA_ALARMA = (1u << 1) | (1u << 14);
constexpr uint32_t CATEGORIA_CAIDO = 1u << 19;
constexpr uint32_t CATEGORIA_ATADO = 1u << 27;
constexpr uint32_t CATEGORIA2_DESNUDO = 1u << (37 - 32);
// State flags: 0 (withdrawn; with 5, out of action), 17 (undressed), 18 (disarmed), 23 (heading
// for a refuge), 27 (being freed).
constexpr uint32_t ESTADO_RETIRADO = 0x1;
constexpr uint32_t ESTADO_DESNUDO = 1u << 17;
constexpr uint32_t ESTADO_DESARMADO = 1u << 18;
constexpr uint32_t ESTADO_A_REFUGIO = 1u << 23;
constexpr uint32_t ESTADO_LIBERANDO = 1u << 27;
// An item whose status word has bit 4 is a weapon.
constexpr uint32_t OBJETO_ARMA = 0x10;

// The action masks: down (fallen, stunned, tied) and up again.
constexpr uint32_t MASCARA_CAIDO = 0x16;
constexpr uint32_t MASCARA_EN_PIE = 0x6;

// The alert levels the soldier shows.
constexpr uint8_t ALERTA_MUERTO = 0;
constexpr uint8_t ALERTA_REFUGIO = 3;
constexpr uint8_t ALERTA_CAIDO = 4;

// The tied flags.
constexpr int32_t ATADO_DESATADO = 0x1;
constexpr int32_t ATADO_LIBERANDO = 0x2;
constexpr int32_t ATADO_VOZ_PENDIENTE = 0x8;

// The behaviour kinds the events test: a flying-object source, the uniform item.
constexpr int32_t TIPO_COMPOR_FUENTE_IMPACTO = 74;
constexpr int32_t TIPO_COMPOR_UNIFORME = 80;
// An impact of descriptor code 2 from the last soldier of a lone row is not reported.
constexpr int32_t CODIGO_IMPACTO_SIN_AVISO = 2;

// The world lists a dissolving body leaves (all but the visible and the flashing ones), and the
// visible list it leaves last; a removed soldier leaves all nine (`LISTAS_TODAS`).
constexpr uint16_t LISTAS_DISUELVE = 447;
constexpr uint16_t LISTA_VISIBLES = 64;
// Carried items leave this list when dropped.
constexpr uint16_t LISTA_PORTADOS = 0x8;

// Movement: the forced move, the refuge and the walk back to the sergeant.
constexpr float VELOCIDAD_APARTARSE = 6.5f;
constexpr float VELOCIDAD_RECUPERACION = 5.5f;
constexpr int32_t CLASE_RUTA = 7;
constexpr uint32_t FLAGS_RUTA = 75;
constexpr uint32_t FLAGS_RUTA_REFUGIO = 203;
constexpr uint8_t ACERCA_MODO = 2;
// How long a soldier back on its feet looks round before walking back.
constexpr int32_t TICKS_MIRA_ALREDEDOR = 100;

// The voices: on waking, when tied.
constexpr float VOLUMEN_DESPERTAR = 0.8f;
constexpr float VOLUMEN_ATADO = 0.75f;

// The events this part takes.
constexpr int32_t EVENTO_RETIRADO = 2;
constexpr int32_t EVENTO_ATONTADO = 146;
constexpr int32_t EVENTO_AMORDAZADO = 147;
constexpr int32_t EVENTO_LIBERADO = 148;
constexpr int32_t EVENTO_DESNUDADO = 149;
constexpr int32_t EVENTO_OBJETO_QUITADO = 150;
constexpr int32_t EVENTO_EMPUJADO = 153;
constexpr int32_t EVENTO_APARTATE = 160;
constexpr int32_t EVENTO_QUITADO = 180;
constexpr int32_t EVENTO_DERRIBADO = 186;
constexpr int32_t EVENTO_CARGADO = 197;
constexpr int32_t EVENTO_SOLTADO = 198;
constexpr int32_t EVENTO_CARGADO_2 = 201;
constexpr int32_t EVENTO_SOLTADO_2 = 202;
constexpr int32_t EVENTO_SUELTA_OBJETO = 206;
constexpr int32_t EVENTO_DERRIBO_SI_CAE = 253;
constexpr int32_t EVENTO_ATONTADO_FORZADO = 257;
constexpr int32_t EVENTO_DESVANECE = 271;

// How many visitors an undressed soldier accepts.
constexpr int32_t VISITANTES_MAXIMOS = 3;

int32_t Animacion(const char* nombre) { return GetIndiceAnimacion(nombre); }

// The fall animations by variant (standing, kneeling, lying), stunned and pushed.
int32_t AnimCaida(int32_t variante, bool empujado)
{
    static const int32_t atontado[3] = {Animacion("CAER_ATONTADO"), Animacion("CAER_ATONTADO_ARROD"),
                                        Animacion("CAER_ATONTADO_TUMB")};
    static const int32_t empujon[3] = {Animacion("SER_EMPUJADO"), Animacion("SER_EMPUJADO_ARROD"),
                                       Animacion("SER_EMPUJADO_TUMB")};
    if (variante < 0 || variante > 2) variante = 0;
    return empujado ? empujon[variante] : atontado[variante];
}
// The animations of lying stunned, waking, being tied, lying tied and being freed, looked up once.
enum AnimacionRecuperacion { ESTAR_ATONTADO, DESPERTAR, SER_ATADO, ESTAR_ATADO, SER_LIBERADO };
int32_t AnimRecuperacion(AnimacionRecuperacion a)
{
    static const int32_t indices[] = {Animacion("ESTAR_ATONTADO"), Animacion("DESPERTAR_DE_ATONTADO"),
                                      Animacion("SER_ATADO"), Animacion("ESTAR_ATADO"), Animacion("SER_LIBERADO")};
    return indices[a];
}

// The fall variant of a logical posture: kneeling, at a low window or low parapet 1; lying or
// crouched 2; any other 0.
int32_t VarianteCaida(const Bicho* b)
{
    const EstadoLogico* logico = b != nullptr ? b->GetEstadoLogico() : nullptr;
    switch (logico != nullptr ? logico->GetEstado() : 0) {
    case EL_ARRODILLADO:
    case EL_VENTANA_ABAJO:
    case EL_PARAPETADO_ABAJO: return 1;
    case EL_TUMBADO:
    case EL_AGACHADO: return 2;
    default: return 0;
    }
}

bool EnEscala(const Bicho* b)
{
    const int32_t e = b->GetEstadoFisico();
    return e == 2 || e == 14 || e == 15;
}

uint32_t Codigo(const char* t)
{
    return (uint32_t(uint8_t(t[0])) << 24) | (uint32_t(uint8_t(t[1])) << 16) | (uint32_t(uint8_t(t[2])) << 8) |
           uint32_t(uint8_t(t[3]));
}

}  // namespace

void ComporPatrullero::PideVisita(Bicho* bicho, PreguntaRecuerdo& peticion)
{
    if (bicho != nullptr) bicho->RecibeEvento(EVENTO_VISITA, &peticion);
}

// ---- Events -----------------------------------------------------------------------------------

bool ComporPatrullero::ReaccionaEvento(int32_t codigo, void* parametro)
{
    if (dueno == nullptr) return false;
    auto* bicho = static_cast<Bicho*>(parametro);
    const bool fuera = IsFueraDeCombate();
    switch (codigo) {
    case EVENTO_RETIRADO:
        TerminaEstado();
        if (!IsEstadoPropio() && patrulla != nullptr) patrulla->QuitaSoldado(dueno);
        return true;
    case EVENTO_IMPACTO: {
        const auto* impacto = static_cast<const ImpactoBicho*>(parametro);
        if (impacto == nullptr) return true;
        RecibeImpacto(*impacto);
        if (impacto->fuente != nullptr && impacto->fuente->GetTipoCompor() == TIPO_COMPOR_FUENTE_IMPACTO)
            fuenteImpacto = impacto->fuente;
        return true;
    }
    case EVENTO_ATONTADO:
        if (estado == PATRULLERO_ATADO) return true;
        [[fallthrough]];
    case EVENTO_ATONTADO_FORZADO:
        empujado = 0;
        TerminaEstado();
        EntraAtontado();
        estado = PATRULLERO_ATONTADO;
        return true;
    case EVENTO_EMPUJADO:
        empujado = 1;
        TerminaEstado();
        EntraAtontado();
        estado = PATRULLERO_ATONTADO;
        return true;
    case EVENTO_AMORDAZADO:
        if (estado == PATRULLERO_ATONTADO) AtaAtontado();
        return true;
    case EVENTO_LIBERADO: DesataODespierta(bicho); return true;
    case EVENTO_DESNUDADO: Desnuda(); return true;
    case EVENTO_OBJETO_QUITADO:
        if (bicho == nullptr) return true;
        if (bicho->GetTipoCompor() == TIPO_COMPOR_UNIFORME) {
            Desnuda();
        } else if (bicho->IsEstado(PALABRA_FLAGS_ESTADO, OBJETO_ARMA)) {
            dueno->QuitaModeloArmaDeCompor();
            dueno->PonEstado(PALABRA_FLAGS_ESTADO, ESTADO_DESARMADO);
            if (disparador) disparador->RecibeEvento(codigo, bicho);
        }
        return true;
    case EVENTO_APARTATE: {
        const auto* punto = static_cast<const PosMundo*>(parametro);
        if (punto != nullptr && !EnEscala(dueno) && !fuera) SeAparta(*punto);
        return true;
    }
    case EVENTO_QUITADO: Retira(); return true;
    case EVENTO_DERRIBO_SI_CAE:
        if (Motor* m = dueno->GetMotor(); m == nullptr || !m->PuedeAdoptarModo(FST_TUMBADO)) return false;
        [[fallthrough]];
    case EVENTO_DERRIBADO:
        empujado = 0;
        TerminaEstado();
        EntraCaida();
        estado = PATRULLERO_CAYENDO;
        return true;
    case EVENTO_CARGADO:
    case EVENTO_CARGADO_2:
    case EVENTO_SOLTADO:
    case EVENTO_SOLTADO_2:
        if (fuera) {
            if (gestorMuerte) gestorMuerte->RecibeEvento(codigo, parametro);
            return true;
        }
        if (bicho != nullptr) dueno->EnganchaAnimA(bicho);
        if (codigo == EVENTO_SOLTADO || codigo == EVENTO_SOLTADO_2) {
            Lanza(AnimRecuperacion(ESTAR_ATADO));
            if (dueno->IsEstado(PALABRA_FLAGS_ESTADO, ESTADO_DESNUDO)) {
                posDesnudo = {dueno->GetPosicion().x, dueno->GetPosicion().y, dueno->GetPosicion().z,
                              dueno->GetPoligono()};
                visitantes.Vacia();
                numVisitantes = 0;
            }
        }
        return true;
    case EVENTO_SUELTA_OBJETO:
        if (bicho != nullptr) {
            bicho->SetBitsListas(uint16_t(bicho->GetBitsListas() & ~LISTA_PORTADOS));
            const Vector3D& p = dueno->GetPosicion();
            dueno->SacaObjetoOculto(bicho, p.x, p.y, p.z, dueno->GetPoligono(), dueno->GetEscenario());
        }
        return true;
    case EVENTO_VISITA:
        if (auto* peticion = static_cast<PreguntaRecuerdo*>(parametro)) AtiendeVisita(*peticion);
        return true;
    case EVENTO_DESVANECE: Disuelve(parametro != nullptr ? *static_cast<const int32_t*>(parametro) : 0); return true;
    default: return false;
    }
}

void ComporPatrullero::RecibeImpacto(const ImpactoBicho& impacto)
{
    if (IsFueraDeCombate()) return;
    if (!IsEstadoPropio()) TerminaEstado();
    if (!(flags & PATRULLERO_GOLPE_PENDIENTE)) {
        flags |= PATRULLERO_GOLPE_PENDIENTE;
        dueno->SetMotorEvitaBichos(0);
    }
    int32_t vida = 0, tipo = 0;
    if (gestorMuerte) gestorMuerte->CalculaDano(impacto, vida, tipo);
    if (disparador) {
        if (vida > 0)
            disparador->PonEstadoEnReposo();
        else
            disparador->Cancela();
    }
    if (gestorMuerte) gestorMuerte->AplicaDano(impacto, vida, tipo);
    // Who hit: the character, and where the blow came from.
    agresor.Limpia();
    if (impacto.fuente != nullptr)
        agresor.SetBicho(impacto.fuente);
    else if (impacto.dummyFuente != nullptr)
        agresor.SetPunto(impacto.dummyFuente);
    if (!IsEstadoPropio() && patrulla != nullptr) {
        const bool sinAviso = impacto.descriptor != nullptr && impacto.descriptor->codigo == CODIGO_IMPACTO_SIN_AVISO &&
                              patrulla->IsSoloEnFila(dueno);
        if (!sinAviso) patrulla->AvisaImpacto(&agresor);
    }
    acosado = nullptr;
}

void ComporPatrullero::PasoGolpe()
{
    if (!gestorMuerte || gestorMuerte->PonHerido() != AVISO_TERMINADO) return;
    flags &= ~PATRULLERO_GOLPE_PENDIENTE;
    dueno->SetMotorEvitaBichos(1);
    if (IsFueraDeCombate()) {
        TerminaEstado();
        Muere();
        estado = PATRULLERO_MUERTO;
    } else if (!IsEstadoPropio()) {
        EjecutaOrden();
    }
}

void ComporPatrullero::Muere()
{
    dueno->SetEstadoByte1(ALERTA_MUERTO);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (Vista* vista = dueno->GetVista()) {
        vista->flagsVista = 0;
        vista->tipo = 0;
    }
    if (!IsEstadoPropio() && patrulla != nullptr) patrulla->QuitaSoldado(dueno);
    dueno->PonEstado(PALABRA_FLAGS_ESTADO, ESTADO_RETIRADO);
    patrulla = nullptr;
    // The body's own step must run from now on (the dissolve), whatever the last order left.
    flags &= ~(PATRULLERO_ORDEN_TERMINADA | PATRULLERO_ORDEN_FALLIDA);
}

void ComporPatrullero::Retira()
{
    TerminaEstado();
    Muere();
    if (g_Mundo != nullptr) g_Mundo->QuitaBichoListas(dueno, LISTAS_TODAS);
    dueno->SetVisible(0);
    estado = PATRULLERO_MUERTO;
}

void ComporPatrullero::Disuelve(int32_t ticks)
{
    dueno->SetEstado(PALABRA_CATEGORIAS, 0);
    dueno->SetEstado(PALABRA_CATEGORIAS_2, 0);
    if (g_Mundo != nullptr) g_Mundo->QuitaBichoListas(dueno, LISTAS_DISUELVE);
    // A negative length would never count down to its end.
    duracionDisolver = cuentaDisolver = ticks > 0 ? ticks : 0;
}

void ComporPatrullero::SeAparta(const PosMundo& punto)
{
    if (flags & PATRULLERO_MOVIMIENTO_FORZADO) return;
    if (disparador && (disparador->estado == DISPARADOR_DISPARANDO || disparador->estado == DISPARADOR_ENFUNDANDO ||
                       disparador->estado == DISPARADOR_DESENFUNDANDO))
        disparador->Cancela();
    if (reproductor) reproductor->Para();
    flags |= PATRULLERO_MOVIMIENTO_FORZADO;
    PosMundo destino = punto;
    destino.poligono = nullptr;
    if (PoligonoMapa* aqui = dueno->GetPoligono(); aqui != nullptr && aqui->geometria != nullptr)
        destino.poligono = aqui->geometria->GetPoligonoSegmento(Punto2D{dueno->GetPosicion().x, dueno->GetPosicion().y},
                                                                Punto2D{punto.x, punto.y}, aqui);
    if (gestorMovimiento) {
        gestorMovimiento->Cancela();
        gestorMovimiento->IrAPosicion(destino, VELOCIDAD_APARTARSE, 1, 0, 0, CLASE_RUTA, FLAGS_RUTA);
    }
}

void ComporPatrullero::Desnuda()
{
    const char* juego = "";
    if (dueno->IsEstado(PALABRA_FLAGS_ESTADO, ESTADO_RETIRADO) && gestorMuerte && gestorMuerte->quiereCadaveres == 0)
        juego = "sacodesnudo.ani";
    else if (aleman)
        juego = "desnudo.ani";
    else if (japones)
        juego = "DesnudoJapo.ani";
    dueno->CambiaJuegoAnimaciones(juego);
    dueno->PonEstado(PALABRA_FLAGS_ESTADO, ESTADO_DESNUDO);
    dueno->PonEstado(PALABRA_CATEGORIAS_2, CATEGORIA2_DESNUDO);
    posDesnudo = {dueno->GetPosicion().x, dueno->GetPosicion().y, dueno->GetPosicion().z, dueno->GetPoligono()};
    visitantes.Vacia();
    numVisitantes = 0;
}

void ComporPatrullero::AtiendeVisita(PreguntaRecuerdo& peticion)
{
    if (!dueno->IsEstado(PALABRA_FLAGS_ESTADO, ESTADO_DESNUDO)) return;
    peticion.estado = VISITA_RECHAZADA;
    // Three different visitors at most; one that came already is refused.
    if (numVisitantes >= VISITANTES_MAXIMOS || peticion.quien == nullptr || visitantes.Contiene(peticion.quien)) return;
    if (!visitantes.Anade(peticion.quien)) return;
    ++numVisitantes;
    peticion.estado = VISITA_ACEPTADA;
    peticion.posicion = {{posDesnudo.x, posDesnudo.y, posDesnudo.z}, posDesnudo.poligono};
    peticion.veces = numVisitantes;
}

// ---- Tied and freed ---------------------------------------------------------------------------

void ComporPatrullero::AtaAtontado()
{
    dueno->SetEstado(PALABRA_MASCARA_ACCION, MASCARA_EN_PIE);
    indicador.Quita();
    dueno->DesactivaFlasheo();
    if (!despertado) {
        despertado = 1;
        dueno->QuitaEstado(PALABRA_CATEGORIAS, CATEGORIA_CAIDO);
        if (subestadoRecuperacion == 4) cuentaRecuperacion = 0;
    }
    TerminaEstado();
    dueno->SetEstadoByte1(ALERTA_REFUGIO);
    dueno->QuitaEstado(PALABRA_CATEGORIAS, CATEGORIA_CAIDO);
    dueno->PonEstado(PALABRA_MASCARA_ACCION, MASCARA_CAIDO);
    PasoAtado(1);
    estado = PATRULLERO_ATADO;
}

void ComporPatrullero::DesataODespierta(Bicho* quien)
{
    if (quien != nullptr) visitantes.Anade(quien);
    if (estado == PATRULLERO_ATADO) {
        flagsAtado = 0;
        dueno->SetEstado(PALABRA_MASCARA_ACCION, MASCARA_EN_PIE);
        if (conoVision) conoVision->ActivaSentidoVista();
        dueno->QuitaEstado(PALABRA_CATEGORIAS, CATEGORIA_ATADO);
        dueno->QuitaEstado(PALABRA_FLAGS_ESTADO, ESTADO_RETIRADO);
        if (Motor* m = dueno->GetMotor()) m->PonPosturaNormal();
        dueno->DesactivaFlasheo();
        flagsAtado |= ATADO_DESATADO;
    } else if (estado == PATRULLERO_ATONTADO) {
        dueno->SetEstado(PALABRA_MASCARA_ACCION, MASCARA_EN_PIE);
        indicador.Quita();
        dueno->DesactivaFlasheo();
        if (!despertado) {
            despertado = 1;
            dueno->QuitaEstado(PALABRA_CATEGORIAS, CATEGORIA_CAIDO);
            if (subestadoRecuperacion == 4) cuentaRecuperacion = 0;
        }
    }
}

void ComporPatrullero::PasoAtado(int32_t paso)
{
    subestadoAtado = paso;
    const bool sujeto = dueno->GetAnimador() != nullptr && dueno->GetAnimador()->GetEnganchadoA() != nullptr;
    switch (paso) {
    case 1:
        if (conoVision) conoVision->VuelveAReposo();
        dueno->SetMotorEvitaBichos(0);
        dueno->PonEstado(PALABRA_CATEGORIAS, CATEGORIA_ATADO);
        dueno->PonEstado(PALABRA_FLAGS_ESTADO, ESTADO_RETIRADO);
        Lanza(AnimRecuperacion(SER_ATADO));
        cuentaAtado = reproductor ? reproductor->GetNumFrames(AnimRecuperacion(SER_ATADO)) : 0;
        if (Motor* m = dueno->GetMotor()) m->FijaPostura(FST_TUMBADO, nullptr);
        flagsAtado = ATADO_VOZ_PENDIENTE;
        break;
    case 2:
        if (!sujeto) {
            if (flagsAtado & ATADO_VOZ_PENDIENTE) {
                const char* voz = japones ? "JP09" : "AL09";
                if (aleman || japones)
                    ReproduceVoz(dueno, Codigo(voz), dueno->GetPosicion(), dueno->GetEscenario(), voz, VOLUMEN_ATADO);
                flagsAtado &= ~ATADO_VOZ_PENDIENTE;
            }
            Lanza(AnimRecuperacion(ESTAR_ATADO));
            dueno->ActivaFlasheo();
        }
        cuentaAtado = reproductor ? reproductor->GetNumFrames(AnimRecuperacion(ESTAR_ATADO)) : 0;
        break;
    case 3:
        Lanza(AnimRecuperacion(SER_LIBERADO));
        cuentaAtado = reproductor ? reproductor->GetNumFrames(AnimRecuperacion(SER_LIBERADO)) : 0;
        dueno->DesactivaFlasheo();
        flagsAtado |= ATADO_LIBERANDO;
        break;
    case 4:
        if (reproductor) reproductor->Para();
        if (IsApto()) {
            indicador.Muestra(1);
            if (conoVision) conoVision->ActivaSentidoVista();
            dueno->SetMotorEvitaBichos(1);
            cuentaAtado = TICKS_MIRA_ALREDEDOR;
            if (conoVision) conoVision->PonEstadoFijo();
        } else {
            TerminaEstado();
            VaARefugio();
        }
        break;
    default: break;
    }
}

void ComporPatrullero::ActualizaAtado()
{
    if (cuentaAtado > 0) --cuentaAtado;
    if (cuentaAtado != 0) return;
    switch (subestadoAtado) {
    case 1: PasoAtado(2); break;
    case 2:
        if (flagsAtado & ATADO_DESATADO) {
            dueno->QuitaEstado(PALABRA_CATEGORIAS, CATEGORIA_ATADO);
            dueno->QuitaEstado(PALABRA_FLAGS_ESTADO, ESTADO_LIBERANDO);
            PasoAtado(3);
        }
        break;
    case 3:
        if (IsApto()) {
            PasoAtado(4);
        } else {
            TerminaEstado();
            VaARefugio();
        }
        break;
    case 4:
        TerminaEstado();
        SigueAlSargento();
        break;
    default: break;
    }
}

// ---- Fall and stun ----------------------------------------------------------------------------

bool ComporPatrullero::IsApto() const
{
    const uint32_t perdido = dueno->GetTipoCompor() == 30 ? ESTADO_DESNUDO : ESTADO_DESNUDO | ESTADO_DESARMADO;
    return !dueno->IsEstado(PALABRA_FLAGS_ESTADO, perdido);
}

void ComporPatrullero::EntraCaida()
{
    if (estado == PATRULLERO_CAYENDO) return;
    dueno->SetEstadoByte1(ALERTA_CAIDO);
    readmision = 0;
    dueno->SetEstado(PALABRA_MASCARA_ACCION, MASCARA_CAIDO);
    if (!IsEstadoPropio() && patrulla != nullptr) patrulla->ApartaSoldado(dueno);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (disparador) disparador->Cancela();
    if (conoVision) conoVision->VuelveAReposo();
    dueno->PonEstado(PALABRA_CATEGORIAS, CATEGORIA_CAIDO);
    dueno->SetMotorEvitaBichos(0);
    if (Motor* m = dueno->GetMotor()) m->CambiaPostura(FST_TUMBADO, nullptr);
}

void ComporPatrullero::EntraAtontado()
{
    if (estado == PATRULLERO_ATADO) return;
    Motor* motor = dueno->GetMotor();
    if (estado == PATRULLERO_ATONTADO) {
        // Knocked down again: only the lying animation starts again; the timers run on.
        if (motor != nullptr) motor->FijaPostura(FST_TUMBADO, nullptr);
        Lanza(AnimRecuperacion(ESTAR_ATONTADO));
        return;
    }
    despertado = 0;
    if (estado == PATRULLERO_CAYENDO) {
        if (motor != nullptr) {
            motor->Para();
            motor->FijaPostura(FST_TUMBADO, nullptr);
        }
        Lanza(AnimRecuperacion(ESTAR_ATONTADO));
        dueno->ActivaFlasheo();
        subestadoRecuperacion = 3;
        cuentaRecuperacion = 0;
        indicador.Muestra(4);
        return;
    }
    dueno->SetEstadoByte1(ALERTA_CAIDO);
    readmision = 0;
    dueno->SetEstado(PALABRA_MASCARA_ACCION, MASCARA_CAIDO);
    if (!IsEstadoPropio() && patrulla != nullptr) patrulla->ApartaSoldado(dueno);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (disparador) disparador->Cancela();
    if (conoVision) conoVision->VuelveAReposo();
    if (const EstadoLogico* logico = dueno->GetEstadoLogico(); logico != nullptr && logico->IsEnVentana())
        if (gestorMovimiento) gestorMovimiento->FijaEstadoLogico(1, nullptr);
    dueno->PonEstado(PALABRA_CATEGORIAS, CATEGORIA_CAIDO);
    dueno->SetMotorEvitaBichos(0);
    cuentaRecuperacion = 0;
    subestadoRecuperacion = VarianteCaida(dueno);
}

void ComporPatrullero::PasoCaida()
{
    Motor* m = dueno->GetMotor();
    if (m != nullptr && m->GetEstadoMovimiento() == MOV_EN_CURSO) return;
    TerminaEstado();
    EntraAtontado();
    estado = PATRULLERO_ATONTADO;
}

void ComporPatrullero::PasoAtontado()
{
    switch (subestadoRecuperacion) {
    case 0:
    case 1:
    case 2:
        if (cuentaRecuperacion == 0) {
            const int32_t caida = AnimCaida(subestadoRecuperacion, empujado != 0);
            Lanza(caida);
            cuentaRecuperacion = reproductor ? reproductor->GetNumFrames(caida) : 0;
            subestadoRecuperacion = 3;
        }
        break;
    case 3:
        indicador.Muestra(4);
        if (cuentaRecuperacion == 0) {
            if (Motor* m = dueno->GetMotor()) m->FijaPostura(FST_TUMBADO, nullptr);
            if (dueno->GetAnimador() == nullptr || dueno->GetAnimador()->GetEnganchadoA() == nullptr) {
                Lanza(AnimRecuperacion(ESTAR_ATONTADO));
                dueno->ActivaFlasheo();
            }
            // Pushed, he lies for the push time; stunned, for the easy or the normal stun time.
            const int32_t tumbado = empujado                    ? tiempoEmpujado
                                    : GetDificultadDatos() == 0 ? tiempoAtontadoFacil
                                                                : tiempoAtontado;
            const int32_t estar = reproductor ? reproductor->GetNumFrames(AnimRecuperacion(ESTAR_ATONTADO)) : 0;
            cuentaRecuperacion = estar + generador.Siguiente() % 26 + tumbado;
            if (despertado) cuentaRecuperacion = 1;
            subestadoRecuperacion = 4;
        }
        break;
    case 4:
        if (cuentaRecuperacion == 0) {
            Despierta();
            subestadoRecuperacion = 5;
        }
        break;
    case 5:
        if (cuentaRecuperacion == 0) {
            if (IsApto()) {
                indicador.Muestra(1);
                if (conoVision) conoVision->ActivaSentidoVista();
                subestadoRecuperacion = 6;
                cuentaRecuperacion = 0;
                if (reproductor) reproductor->Para();
                dueno->SetMotorEvitaBichos(1);
            } else {
                TerminaEstado();
                VaARefugio();
                return;
            }
        }
        break;
    case 6:
        cuentaRecuperacion = TICKS_MIRA_ALREDEDOR;
        if (conoVision) conoVision->PonEstadoFijo();
        subestadoRecuperacion = 7;
        break;
    case 7:
        if (cuentaRecuperacion == 0) {
            TerminaEstado();
            if (IsApto())
                SigueAlSargento();
            else
                VaARefugio();
            return;
        }
        break;
    default: break;
    }
    if (cuentaRecuperacion > 0) --cuentaRecuperacion;
}

void ComporPatrullero::Despierta()
{
    dueno->SetEstado(PALABRA_MASCARA_ACCION, MASCARA_EN_PIE);
    indicador.Quita();
    dueno->DesactivaFlasheo();
    if (!despertado) {
        despertado = 1;
        dueno->QuitaEstado(PALABRA_CATEGORIAS, CATEGORIA_CAIDO);
    }
    if (gestorMovimiento) gestorMovimiento->FijaEstadoLogico(0, nullptr);
    if (Motor* m = dueno->GetMotor()) m->PonPosturaNormal();
    Lanza(AnimRecuperacion(DESPERTAR));
    cuentaRecuperacion = reproductor ? reproductor->GetNumFrames(AnimRecuperacion(DESPERTAR)) : 0;
    dueno->QuitaEstado(PALABRA_CATEGORIAS, CATEGORIA_CAIDO);
    dueno->QuitaEstado(PALABRA_FLAGS_ESTADO, ESTADO_LIBERANDO);
    if (aleman || japones) {
        const char* codigo = japones ? "JP03" : "AL03";
        const char* nombre = japones ? "JP02" : "AL02";
        ReproduceVoz(dueno, Codigo(codigo), dueno->GetPosicion(), dueno->GetEscenario(), nombre, VOLUMEN_DESPERTAR);
    }
}

// ---- Back to the squad, or away ---------------------------------------------------------------

void ComporPatrullero::SigueAlSargento()
{
    Bicho* sargento = patrulla != nullptr ? patrulla->GetSargento() : nullptr;
    if (patrulla == nullptr) {
        // Nobody to go back to: away to a refuge.
        VaARefugio();
        return;
    }
    estado = PATRULLERO_VOLVIENDO;
    if (sargento == nullptr || sargento == dueno) {
        // An emptied squad has no sergeant to walk to: the soldier is taken back where he stands,
        // which revives the patrol with him at its head.
        if (!readmision) patrulla->ReadmiteSoldado(dueno);
        readmision = 1;
        flags |= PATRULLERO_ORDEN_TERMINADA;
        return;
    }
    if (gestorMovimiento)
        gestorMovimiento->AproximaABicho(sargento, VELOCIDAD_RECUPERACION, 1, 0, ACERCA_MODO, CLASE_RUTA, FLAGS_RUTA);
}

void ComporPatrullero::VaARefugio()
{
    dueno->SetEstadoByte1(ALERTA_REFUGIO);
    if (conoVision) conoVision->VuelveAReposo();
    bool enCamino = false;
    if (gestorMovimiento && g_Mundo != nullptr) {
        const PosMundo* refugios = g_Mundo->GetPuntosSalida();
        for (int32_t i = 0; refugios != nullptr && i < g_Mundo->GetNumPuntosSalida() && !enCamino; ++i)
            enCamino = !gestorMovimiento->IrAPosicion(refugios[i], VELOCIDAD_RECUPERACION, 1, 0, 0, CLASE_RUTA,
                                                      FLAGS_RUTA_REFUGIO);
    }
    if (!enCamino && gestorMovimiento) {
        const Vector3D& p = dueno->GetPosicion();
        gestorMovimiento->IrAPosicion({p.x, p.y, p.z, dueno->GetPoligono()}, VELOCIDAD_RECUPERACION, 1, 0, 0,
                                      CLASE_RUTA, FLAGS_RUTA);
    }
    dueno->PonEstado(PALABRA_FLAGS_ESTADO, ESTADO_A_REFUGIO);
    estado = PATRULLERO_REFUGIO;
}

void ComporPatrullero::PasoRefugio()
{
    if (!gestorMovimiento || !dueno->GetVisible()) return;
    const int32_t e = gestorMovimiento->GetEstado();
    if (e != GM_CONSEGUIDO && e != GM_FALLIDO) return;
    if (g_Mundo != nullptr) g_Mundo->QuitaBichoListas(dueno, dueno->GetBitsListas());
    dueno->SetVisible(0);
    if (conoVision) conoVision->VuelveAReposo();
}

void ComporPatrullero::PasoVuelta()
{
    if (!gestorMovimiento) return;
    const int32_t e = gestorMovimiento->GetEstado();
    if (e == GM_EN_CURSO) {
        // Somebody to give the alarm about on the way: back at once, in alarm.
        Vista* vista = dueno->GetVista();
        if (readmision || vista == nullptr || patrulla == nullptr) return;
        const ListaVistos& vistos = vista->GetBichosVistos();
        for (int32_t i = 0; i < vistos.GetCuenta(); ++i) {
            const Bicho* b = vistos[i].bicho.Get();
            if (b == nullptr || !b->IsEstado(PALABRA_CATEGORIAS, CATEGORIA_ALARMA)) continue;
            patrulla->ReadmiteSoldadoAlarma(dueno);
            flags |= PATRULLERO_ORDEN_TERMINADA;
            readmision = 1;
            return;
        }
    } else if (e == GM_CONSEGUIDO) {
        if (!readmision && patrulla != nullptr) patrulla->ReadmiteSoldado(dueno);
        readmision = 1;
        flags |= PATRULLERO_ORDEN_TERMINADA;
    } else if (e == GM_FALLIDO) {
        TerminaEstado();
        VaARefugio();
    }
}

void ComporPatrullero::PasoDisolucion()
{
    if (cuentaDisolver == -1) return;
    Animador* animador = dueno->GetAnimador();
    if (animador != nullptr)
        animador->SetFrameModelo(duracionDisolver > 0 ? float(cuentaDisolver) / float(duracionDisolver) : 0.0f);
    if (--cuentaDisolver != -1) return;
    dueno->SetVisible(0);
    if (animador != nullptr) animador->SetFrameModelo(0.0f);
    if (g_Mundo != nullptr) g_Mundo->QuitaBichoListas(dueno, LISTA_VISIBLES);
}

void ComporPatrullero::PasoRecuperacion()
{
    if (dueno == nullptr) return;
    switch (estado) {
    case PATRULLERO_MUERTO: PasoDisolucion(); break;
    case PATRULLERO_REFUGIO: PasoRefugio(); break;
    case PATRULLERO_VOLVIENDO:
        // Taken back already: the patrol's next order takes him out of this state.
        if (!readmision) PasoVuelta();
        break;
    case PATRULLERO_ATADO: ActualizaAtado(); break;
    case PATRULLERO_ATONTADO: PasoAtontado(); break;
    case PATRULLERO_CAYENDO: PasoCaida(); break;
    default: break;
    }
}
