// Activities 8 and 25 of a sniper: taking the long weapon and walking crouched to a post (or a
// second position) to sweep the area from there; and aiming at a target for a fixed time while a
// visible aim marker sways over it, closing in as the aim steadies, then firing every 125 ticks.
// A target that comes within 200 units makes him drop the long weapon, or go for a melee hit.
#include <cmath>
#include <cstring>
#include <new>

#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ReceptorImpactos.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Navegacion/Motor.h"

namespace {

constexpr int32_t AP_VA = 35;
constexpr int32_t AP_BARRE = 36;
constexpr int32_t FR_MIRA = 15;
constexpr int32_t FR_PERDIDO = 16;
constexpr int32_t FR_APUNTA = 17;
constexpr int32_t FR_SAL_VENTANA = 18;
constexpr int32_t FR_DEVUELVE = 19;

constexpr int32_t ARMA_LARGA = 8;
constexpr int32_t ARMA_NORMAL = 2;
constexpr int32_t PERFIL_FRANCOTIRADOR = 2;
constexpr int32_t ICONO_AVISTADO = 21;
constexpr int32_t ICONO_BUSCANDO = 22;
constexpr int32_t ICONO_VA_A_ACTUAR = 23;
constexpr int32_t TICKS_BARRIDO = 200;
constexpr int32_t TICKS_POR_DISPARO = 125;
constexpr int32_t TICKS_PERDIDO = 30;
constexpr int32_t GRADOS_ENCARADO = 5;
constexpr float DISTANCIA_DEJAR_2 = 40000.0f;
constexpr float VELOCIDAD_AGACHADO = 3.0f;
constexpr int32_t POSTURA_AGACHADO = 5;
constexpr uint32_t SOLICITUD_SIGUE_PUESTO = 73;
constexpr uint32_t SOLICITUD_MIRAR = 2;
constexpr uint32_t PINTADO_ATAQUE = 4;
constexpr int32_t CAPA_MARCA = 4;
constexpr float ORDEN_MARCA_RADIO = 50.0f;
constexpr float ORDEN_MARCA_ALTURA = 10.0f;

// The flags of activity 25 in its saved byte; the ring's write index in bits 4 and 5.
constexpr uint8_t F_DISPARADO = 0x1;
constexpr uint8_t F_ENFUNDANDO = 0x2;
constexpr uint8_t F_POSTURA_PENDIENTE = 0x4;
constexpr int32_t DESPLAZA_INDICE = 4;

constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr uint32_t ACCION_ANDAR_GUIADO = 0x10;
constexpr uint32_t ACCION_VUELCO = 0x1000;
constexpr uint32_t FUERA_DE_COMBATE = 0x21;

bool Vivo(const Bicho* b) { return b != nullptr && !b->IsEstado(PALABRA_ENTIDAD, FUERA_DE_COMBATE); }

PosMundo AMundo(const PosicionObjetivo& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

float Distancia2(const Vector3D& a, const Vector3D& b)
{
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace

// ---- The long weapon --------------------------------------------------------------------------

void ComporAlemanScript::CambiaArmaFrancotirador()
{
    if (!disparador) return;
    if (disparador->TieneArmaUtil(ARMA_LARGA)) {
        disparador->SeleccionaArma(ARMA_LARGA);
        francotiradorApuntando = 1;
        PonModoVista(PERFIL_FRANCOTIRADOR);
    } else if (francotiradorApuntando) {
        disparador->SeleccionaArma(ARMA_NORMAL);
        francotiradorApuntando = 0;
        PonModoVista(0);
    }
}

// ---- Activity 8 -------------------------------------------------------------------------------

void ComporAlemanScript::IniciaApostarFrancotirador(const PosicionObjetivo& puesto, const PosicionObjetivo& segunda)
{
    TerminaEstado(1);
    if (gestorMovimiento) gestorMovimiento->Cancela();
    if (!IsAlerta() || !disparador || !disparador->TieneArmaUtil(ARMA_LARGA)) {
        VuelveARutina();
        return;
    }
    disparador->SeleccionaArma(ARMA_LARGA);
    francotiradorApuntando = 1;
    PonModoVista(PERFIL_FRANCOTIRADOR);
    EmpiezaActividad(8, 0);
    args.act8[0] = puesto;
    args.act8[1] = segunda;
    args.act8Palabra = 0;
    PonIcono(ICONO_VA_A_ACTUAR, 50);
    PonEstadoApostar(AP_VA);
}

void ComporAlemanScript::PonEstadoApostar(int32_t estado)
{
    PonFase(estado);
    if (dueno == nullptr) return;
    if (estado == AP_VA) {
        if (bloque.estado != SOLDADO_COMANDO) dueno->QuitaEstado(PALABRA_ACCION, ACCION_ANDAR_GUIADO);
        bool fallo = !gestorMovimiento || gestorMovimiento->IrAPosicionIA(AMundo(args.act8[0]), VELOCIDAD_AGACHADO, 0,
                                                                          POSTURA_AGACHADO, 1, 7, 75);
        if (fallo) {
            // The second position, when there is one.
            if (args.act8[1].poligono != nullptr && gestorMovimiento)
                fallo = gestorMovimiento->IrAPosicion(AMundo(args.act8[1]), VELOCIDAD_AGACHADO, 0, POSTURA_AGACHADO, 1,
                                                      7, 75);
            if (fallo) {
                VuelveARutina();
                return;
            }
        }
        if (conoVision) conoVision->SigueObjetivoPos(args.act8[0], SOLICITUD_SIGUE_PUESTO);
    } else if (estado == AP_BARRE) {
        if (conoVision) conoVision->IniciaBarridoAmplio(2);
        args.act8Palabra = TICKS_BARRIDO;
    }
}

void ComporAlemanScript::ActualizaApostarFrancotirador()
{
    if (ReaccionaAEstimulo(false)) return;
    if (bloque.faseActividad == AP_VA) {
        const int32_t e = gestorMovimiento ? gestorMovimiento->GetEstado() : GM_FALLIDO;
        if (e == GM_CONSEGUIDO || e == GM_FALLIDO) PonEstadoApostar(AP_BARRE);
    } else if (bloque.faseActividad == AP_BARRE) {
        if (--args.act8Palabra <= 0) VuelveARutina();
    }
}

void ComporAlemanScript::TerminaApostarFrancotirador()
{
    if (bloque.faseActividad == AP_VA && gestorMovimiento) gestorMovimiento->Cancela();
    if ((bloque.faseActividad == AP_VA || bloque.faseActividad == AP_BARRE) && conoVision) conoVision->Detiene();
}

// ---- The aim marker ---------------------------------------------------------------------------

namespace {
struct Anillo {
    float p[4][3];
};
}  // namespace

void ComporAlemanScript::ReiniciaHistorialPunteria(const Vector3D& posicion)
{
    Anillo a;
    for (auto& e : a.p) {
        e[0] = posicion.x;
        e[1] = posicion.y;
        e[2] = posicion.z;
    }
    static_assert(sizeof(Anillo) == sizeof args.act25Bloque);
    std::memcpy(args.act25Bloque, &a, sizeof a);
}

void ComporAlemanScript::QuitaMarcaPunteria()
{
    if (marcaPunteria != nullptr) {
        if (CapasVista* capas = GetServiciosAnimador().GetCapas(escenarioMarcaPunteria))
            capas->BorraObjeto(marcaPunteria);
        marcaPunteria = nullptr;
    }
    args.act25Byte2 = 0;
}

void ComporAlemanScript::ActualizaMarcaPunteria(float error, int32_t retraso)
{
    Bicho* objetivo = args.act1.GetBicho();
    const PosicionObjetivo& pos = args.act1.GetPosicion();
    if (dueno == nullptr) return;
    const int32_t escenario = GetEscenarioDePoligono(pos.poligono);
    // The reference point: the owner, or the figure he shows at a window; else the last one.
    if (GetEscenarioDePoligono(dueno->GetPoligono()) == escenario) {
        referenciaPunteria = dueno->GetPosicion();
    } else if (Dummy* figura = dueno->GetDummy(); figura != nullptr && dueno->GetVentanaEnUso() != nullptr) {
        PosMundo otroLado;
        if (dueno->GetPosVentanaEnUso(otroLado) && GetEscenarioDePoligono(otroLado.poligono) == escenario)
            referenciaPunteria = {otroLado.x, otroLado.y, otroLado.z};
    }
    float fase;
    std::memcpy(&fase, &args.act25Palabra1, sizeof fase);
    fase += 0.1f;
    std::memcpy(&args.act25Palabra1, &fase, sizeof fase);
    Anillo anillo;
    std::memcpy(&anillo, args.act25Bloque, sizeof anillo);
    const int32_t indice = (args.act25Byte >> DESPLAZA_INDICE) & 3;
    const Vector3D& t = objetivo != nullptr ? objetivo->GetPosicion() : pos.posicion;
    anillo.p[indice][0] = t.x;
    anillo.p[indice][1] = t.y;
    anillo.p[indice][2] = t.z;
    args.act25Byte = uint8_t((args.act25Byte & 0x0f) | (((indice + 1) & 3) << DESPLAZA_INDICE));
    std::memcpy(args.act25Bloque, &anillo, sizeof anillo);
    const float* muestra = anillo.p[((indice - retraso) % 4 + 4) % 4];

    const float g = 40.0f * std::cos(1.3f * fase + 0.4487986f) + 16.0f * std::cos(4.777f * fase + 0.628318f) +
                    28.0f * std::cos(fase);
    const float dx = t.x - referenciaPunteria.x, dy = t.y - referenciaPunteria.y;
    const float largo = std::sqrt(dx * dx + dy * dy);
    Vector3D marca{muestra[0], muestra[1], muestra[2]};
    // A target right at the reference point has no sideways direction: the marker does not sway
    // sideways then.
    if (largo > 0.0f) {
        const float h = 1.0f / largo;
        marca.x += g * (h * dy) * error;
        marca.y += -(h * dx) * g * error;
    }
    marca.z += error * (24.0f * std::cos(0.9f * fase + 0.5235984f) + 28.0f * std::cos(0.7f * fase) + 52.0f) + 20.0f;
    posMarcaPunteria = marca;

    if (marcaPunteria == nullptr && escenario >= 0) {
        CapasVista* capas = GetServiciosAnimador().GetCapas(escenario);
        DatosMisionAnimador* datos = GetServiciosAnimador().GetDatosMision();
        const GEImagen* imagen = datos != nullptr ? datos->GetGraficoMarcador(0) : nullptr;
        GEObjetoGrafico* nuevo = capas != nullptr && imagen != nullptr ? capas->CreaObjetoEnCapa(CAPA_MARCA) : nullptr;
        auto* sprite = nuevo != nullptr ? new (std::nothrow) GEParteSprite : nullptr;
        if (sprite != nullptr && sprite->Crea() == 0 && nuevo->SetNumPartes(1) == 0 &&
            nuevo->SetParte(sprite, 0) == 0) {
            sprite->imagen = imagen;
            nuevo->GetReferencia().SetPunto(ORDEN_MARCA_RADIO, ORDEN_MARCA_ALTURA);
            marcaPunteria = nuevo;
            escenarioMarcaPunteria = escenario;
            args.act25Byte2 = 1;
        } else {
            delete sprite;
            if (nuevo != nullptr) capas->BorraObjeto(nuevo);
        }
    }
    if (marcaPunteria != nullptr) {
        const float p[3] = {marca.x, marca.y, marca.z};
        for (int32_t k = 0; k < 3; ++k) marcaPunteria->posicionReferencia[k] = marcaPunteria->posicionDibujo[k] = p[k];
    }
}

// ---- Activity 25 ------------------------------------------------------------------------------

void ComporAlemanScript::IniciaApuntarYDisparar(const ReferenciaObjetivo& objetivo)
{
    TerminaEstado(1);
    if (Bicho* b = objetivo.GetBicho()) b->AnadeAcosador3(1);
    if (sentidos) sentidos->PonFlagsAlerta(ALERTA_ACTIVIDAD);
    AvisaFocoAsociado(objetivo);
    const bool yaAtacaba = bloque.estado == SOLDADO_ACTIVIDAD &&
                           (bloque.actividad == 1 || bloque.actividad == 12 || bloque.actividad == 25);
    EmpiezaActividad(25, 0);
    args.act1.Asigna(objetivo);
    args.act25Palabras[0] = 0;
    args.act25Palabras[1] = 0;
    args.act25Byte = 0;
    args.act25Palabra1 = 0;
    if (!yaAtacaba) {
        PonIcono(ICONO_AVISTADO, 15);
        if (dueno != nullptr) dueno->PonFlagsPintado(PINTADO_ATAQUE);
    }
    if (dueno == nullptr) return;
    if (dueno->GetVentanaEnUso() != nullptr && IsEnMiEscenario(objetivo.GetPosicion())) {
        dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
        PonFase(FR_SAL_VENTANA);
        SalDeVentanaParaDisparar(args.act25Byte, F_ENFUNDANDO);
    } else {
        DecideApuntar();
    }
    if (bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 25) {
        dueno->SetMotorEvitaBichos(0);
        dueno->ActivaFlasheo();
    }
}

void ComporAlemanScript::DecideApuntar()
{
    if (gestorMovimiento) gestorMovimiento->Cancela();
    args.act25Byte &= uint8_t(~F_POSTURA_PENDIENTE);
    ReferenciaObjetivo& objetivo = args.act1;
    if (PosturaDueno() == EL_VENTANA_ABAJO && IsEnMiEscenario(objetivo.GetPosicion())) {
        PonFase(FR_MIRA);
        if (gestorMovimiento) gestorMovimiento->CambiaEstadoLogico(EL_ARRODILLADO, nullptr);
        args.act25Byte |= F_POSTURA_PENDIENTE;
        return;
    }
    if (dueno != nullptr && AnguloAObjetivo(dueno, objetivo, GRADOS_ENCARADO)) {
        if (VeObjetivo(objetivo)) {
            objetivo.ActualizaPosiciones();
            if (Vivo(objetivo.GetBicho()) || objetivo.GetBicho() == nullptr) {
                EntraApuntar();
                return;
            }
        }
        EntraPerdidoApuntando();
        return;
    }
    if (IsEnMiEscenario(objetivo.GetPosicion())) {
        PonFase(FR_MIRA);
        if (conoVision) conoVision->MiraAObjetivo(objetivo, SOLICITUD_MIRAR);
    } else {
        EntraPerdidoApuntando();
    }
}

void ComporAlemanScript::EntraApuntar()
{
    PonFase(FR_APUNTA);
    ReferenciaObjetivo& objetivo = args.act1;
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    if (Bicho* b = objetivo.GetBicho()) b->AnadeAcosador1(1);
    if (conoVision) conoVision->VuelveAReposo();
    args.act25Palabras[0] = TICKS_POR_DISPARO;
    if (disparador && disparador->desenfundado != 1) SacaArma();
    const Vector3D& t = objetivo.GetPosicion().posicion;
    if (gestorMovimiento) gestorMovimiento->EncararPunto(t.x, t.y, 0);
    ReiniciaHistorialPunteria(t);
}

void ComporAlemanScript::EntraPerdidoApuntando()
{
    if (gestorMovimiento) gestorMovimiento->Cancela();
    ReferenciaObjetivo& objetivo = args.act1;
    if (EscenarioPropioOVentana() != GetEscenarioDePoligono(objetivo.GetPosicion().poligono)) {
        VuelveARutina();
        return;
    }
    QuitaMarcaPunteria();
    PonFase(FR_PERDIDO);
    args.act25Palabras[1] = TICKS_PERDIDO;
    if (IsEnMiEscenario(objetivo.GetPosicion())) {
        if (conoVision) conoVision->MiraAObjetivo(objetivo, SOLICITUD_MIRAR);
    } else {
        AbandonaActividad();
        return;
    }
    PonIcono(ICONO_BUSCANDO, TICKS_PERDIDO);
}

void ComporAlemanScript::ActualizaApuntarYDisparar()
{
    ReferenciaObjetivo& objetivo = args.act1;
    Bicho* b = objetivo.GetBicho();
    const int32_t fase = bloque.faseActividad;
    const bool ocupado = IsDisparadorOcupado();
    if (sentidos && !sentidos->cola.IsVacia()) {
        Estimulo e;
        sentidos->cola.CopiaFrente(e);
        Bicho* suyo = e.objetivo.GetBicho();
        if (e.tipo == 1) {
            if (suyo != nullptr && suyo == b) {
                QuitaIcono();
                VuelveARutina();
                return;
            }
        } else if (e.tipo == 4) {
            if (suyo != nullptr && suyo == b) {
                if (fase == FR_MIRA) objetivo.ActualizaPosiciones();
                if (fase == FR_MIRA || fase == FR_APUNTA) AvisaFocoAsociado(objetivo);
            } else if (!ocupado && suyo != nullptr &&
                       (fase == FR_MIRA || fase == FR_PERDIDO || fase == FR_SAL_VENTANA)) {
                AtacaObjetivo(e.objetivo);
                return;
            }
        } else if (e.tipo != 25) {
            if (!ocupado && ReaccionaAEstimulo(false)) return;
        }
    }
    if (bloque.estado != SOLDADO_ACTIVIDAD || bloque.actividad != 25) return;
    if (b != nullptr && b->IsEstado(PALABRA_ACCION, ACCION_VUELCO)) {
        if (disparador) disparador->Cancela();
        IniciaActividadConReferencia(14, objetivo);
        return;
    }
    auto devuelve = [&] {
        QuitaMarcaPunteria();
        if (conoVision) conoVision->ActivaSentidoVista();
        PonFase(FR_DEVUELVE);
    };
    auto acaba = [&] {
        args.act25Byte &= uint8_t(~F_DISPARADO);
        VuelveARutina();
    };

    switch (bloque.faseActividad) {
    case FR_MIRA:
        if (args.act25Byte & F_POSTURA_PENDIENTE) {
            if (!gestorMovimiento || gestorMovimiento->GetEstado() != GM_CONSEGUIDO) return;
            args.act25Byte &= uint8_t(~F_POSTURA_PENDIENTE);
            if (IsEnMiEscenario(objetivo.GetPosicion())) {
                if (conoVision) conoVision->MiraAObjetivo(objetivo, SOLICITUD_MIRAR);
            } else {
                VuelveARutina();
            }
            return;
        }
        if (conoVision && conoVision->GetTipoEstado() == 0) return;
        if (VeObjetivo(objetivo) && (b == nullptr || Vivo(b)))
            EntraApuntar();
        else
            EntraPerdidoApuntando();
        return;
    case FR_PERDIDO:
        ActualizaMarcaPunteria(1.0f, 0);
        if (!conoVision || conoVision->GetTipoEstado() != 0) {
            if (--args.act25Palabras[1] <= 0) VuelveARutina();
        }
        return;
    case FR_APUNTA: {
        const Vector3D& donde = b != nullptr ? b->GetPosicion() : objetivo.GetPosicion().posicion;
        if (dueno != nullptr && Distancia2(dueno->GetPosicion(), donde) < DISTANCIA_DEJAR_2) {
            devuelve();
            return;
        }
        const bool cabinaVacia = b != nullptr && b->GetHabitaculo() != nullptr &&
                                 GetServiciosHabitaculo().GetNumPasajeros(b->GetHabitaculo()) == 0;
        if (!VeObjetivo(objetivo) || cabinaVacia) {
            args.act25Byte &= uint8_t(~F_DISPARADO);
            args.act25Palabras[0] = 0;
            EntraPerdidoApuntando();
            return;
        }
        int32_t& cuenta = args.act25Palabras[0];
        const float error = (args.act25Byte & F_DISPARADO) ? float(cuenta) * 0.008f : 1.0f;
        ActualizaMarcaPunteria(error, (cuenta * 4 - 4) / TICKS_POR_DISPARO);
        if (gestorMovimiento && dueno != nullptr) {
            const int32_t e = gestorMovimiento->GetEstado();
            if ((e == GM_CONSEGUIDO || e == GM_FALLIDO) && !AnguloAObjetivo(dueno, objetivo, GRADOS_ENCARADO)) {
                const Vector3D& t = objetivo.GetPosicion().posicion;
                gestorMovimiento->EncararPunto(t.x, t.y, 0);
            }
        }
        objetivo.ActualizaPosiciones();
        if (cuenta == 0) {
            if (disparador && disparador->estado != DISPARADOR_REPOSO &&
                disparador->estado != DISPARADOR_OBJETIVO_PERDIDO)
                return;
            if (!PuedeDisparar()) return;
            if (b != nullptr && !Vivo(b)) {
                acaba();
                return;
            }
            cuenta = TICKS_POR_DISPARO;
            return;
        }
        if (--cuenta != 0) return;
        if (disparador) disparador->SetModoRafaga(1);
        if (b != nullptr && !Vivo(b)) {
            acaba();
            return;
        }
        if (!(args.act25Byte & F_DISPARADO)) {
            args.act25Byte |= F_DISPARADO;
            cuenta = TICKS_POR_DISPARO;
            const bool andando = b != nullptr && b->GetHabitaculo() == nullptr && b->GetMotor() != nullptr &&
                                 b->GetMotor()->IsMoviendose() && !b->GetMotor()->IsCorriendoEnTierra();
            if (disparador) {
                if (andando)
                    disparador->DisparaAPosicion(objetivo.GetPosicion().posicion, objetivo.GetPosicion().poligono);
                else
                    disparador->DisparaAObjetivo(objetivo);
            }
        } else if (disparador) {
            disparador->DisparaAObjetivo(objetivo);
        }
        if (disparador && !disparador->TieneArmaUtil(ARMA_LARGA)) devuelve();
        return;
    }
    case FR_SAL_VENTANA:
        if (args.act25Byte & F_ENFUNDANDO) {
            if (!disparador || disparador->estado != DISPARADOR_APUNTADO_TERMINADO) return;
            if (gestorMovimiento) gestorMovimiento->CambiaEstadoLogico(EL_NORMAL, nullptr);
            args.act25Byte &= uint8_t(~F_ENFUNDANDO);
            return;
        }
        if (gestorMovimiento && gestorMovimiento->GetEstado() == GM_CONSEGUIDO) DecideApuntar();
        return;
    case FR_DEVUELVE:
        if (IsDisparadorOcupado()) return;
        if (disparador && disparador->SeleccionaArma(ARMA_NORMAL)) {
            francotiradorApuntando = 0;
            PonModoVista(0);
            VuelveARutina();
        } else {
            const ReferenciaObjetivo copia = objetivo;
            IniciaActividadSobreObjetivo(37, copia);
        }
        return;
    default: return;
    }
}

void ComporAlemanScript::TerminaApuntarYDisparar()
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    const int32_t fase = bloque.faseActividad;
    if (fase == FR_APUNTA)
        if (Bicho* b = args.act1.GetBicho()) b->QuitaAcosador1(1);
    if (fase == FR_PERDIDO || fase == FR_APUNTA) {
        QuitaMarcaPunteria();
        if (conoVision) conoVision->ActivaSentidoVista();
    }
}
