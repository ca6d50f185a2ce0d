// What every activity of the soldier shares: entering a phase, ending whatever runs, putting a
// start off while the weapon is holstered and replaying it, the owner's activity mask, the start
// entries by activity number, and the start of an activity the soldier cannot carry out.
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/IA/ActividadTablas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/Motores/GestorMovimiento.h"

namespace {

// The owner's words the framework writes. The activity mask is the first object mask, the word
// that the player's cursors and orders read as what may be done to him.
constexpr PalabraEstadoBicho PALABRA_MASCARA_ACTIVIDAD = PALABRA_COMPOR_1;
constexpr PalabraEstadoBicho PALABRA_ACCION = PALABRA_CRIATURA;
constexpr uint32_t ACCION_EN_GUARDIA = 0x400;
constexpr PalabraEstadoBicho PALABRA_COMPOR_DUENO = PALABRA_CRIATURA_2;
constexpr uint32_t DUENO_MARCA_INVASION = 0x10;
// Dead or out of action.
constexpr uint32_t DUENO_FUERA = 0x21;

// How long an activity that cannot act ignores the stimulus kind that asked for it.
constexpr int32_t TICKS_BLOQUEO_SIN_ACTUAR = 3000;

// Script command kinds whose end routine belongs to the script commands.
bool ComandoConFin(int32_t tipo)
{
    return tipo == 4 || tipo == 14 || tipo == 15 || tipo == 17 || tipo == 18 || tipo == 19 || tipo == 20;
}

}  // namespace

// ---- Masks, animation, queries ----------------------------------------------------------------

void ComporAlemanScript::PonMascara(uint32_t mascara)
{
    if (dueno != nullptr && mascara != 0) dueno->PonEstado(PALABRA_MASCARA_ACTIVIDAD, mascara);
}

void ComporAlemanScript::QuitaMascara(uint32_t mascara)
{
    if (dueno != nullptr && mascara != 0) dueno->QuitaEstado(PALABRA_MASCARA_ACTIVIDAD, mascara);
}

void ComporAlemanScript::PideAnimacion(int32_t animacion)
{
    animacionEspecial = animacion;
    if (reproductor) reproductor->Lanza(animacion);
}

void ComporAlemanScript::CancelaAnimacion()
{
    if (animacionEspecial == -1) return;
    animacionEspecial = -1;
    if (reproductor && !(dueno != nullptr && dueno->IsEstado(PALABRA_ENTIDAD, DUENO_FUERA))) reproductor->Para();
}

bool ComporAlemanScript::IsAlerta()
{
    if (alertado) return true;
    if (rol == ROL_FRANCOTIRADOR && francotiradorApuntando) return false;
    if (IsScriptEnCurso()) return IsScriptAlerta();
    return (flags & SOLDADO_PUEDE_IRSE) != 0;
}

bool ComporAlemanScript::PuedeMoverse()
{
    if (modoHuida) return true;
    if (rol == ROL_FRANCOTIRADOR && francotiradorApuntando) return false;
    if (IsScriptEnCurso()) return IsScriptAlerta();
    return (flags & SOLDADO_PUEDE_IRSE) != 0;
}

bool ComporAlemanScript::IsEnMiEscenario(const PosicionObjetivo& pos) const
{
    if (dueno == nullptr || pos.poligono == nullptr) return false;
    const int32_t escenario = GetEscenarioDePoligono(pos.poligono);
    if (escenario >= 0 && escenario == GetEscenarioDePoligono(dueno->GetPoligono())) return true;
    PosMundo otroLado;
    if (dueno->GetVentanaEnUso() != nullptr && dueno->GetPosVentanaEnUso(otroLado))
        return escenario >= 0 && escenario == GetEscenarioDePoligono(otroLado.poligono);
    return false;
}

// ---- Phases -----------------------------------------------------------------------------------

void ComporAlemanScript::PonFase(int32_t fase)
{
    const FilaFase* fila = GetFilaFase(fase);
    if (fila == nullptr) return;
    bloque.faseActividad = fase;
    if (sentidos) {
        sentidos->HabilitaTodos();
        sentidos->prioridadMinima = PrioridadEstimulo(fila->tipoUmbral);
        sentidos->DeshabilitaTipos(fila->ignorados);
    }
    if (conoVision) {
        if (fila->cono == CONO_BARRE)
            conoVision->Barre();
        else if (fila->cono == CONO_DETIENE)
            conoVision->Detiene();
    }
    AjustaEvitaBichos();
}

void ComporAlemanScript::EmpiezaActividad(int32_t actividad, int32_t fase)
{
    EntraActividad(actividad, fase);
    PonMascara(MascaraActividad(actividad));
}

// ---- Ending -----------------------------------------------------------------------------------

int32_t ComporAlemanScript::TerminaEstado(int32_t flagsFin)
{
    if (dueno != nullptr) dueno->QuitaEstado(PALABRA_ACCION, ACCION_EN_GUARDIA);
    const int32_t estado = bloque.estado;
    int32_t resultado = 0;
    switch (estado) {
    case SOLDADO_ACTIVIDAD: resultado = TerminaActividad(flagsFin) ? 1 : 0; break;
    case SOLDADO_COMANDO: resultado = TerminaComando(flagsFin) ? 1 : 0; break;
    case SOLDADO_INVASION:
        if (dueno != nullptr) dueno->QuitaEstado(PALABRA_COMPOR_DUENO, DUENO_MARCA_INVASION);
        if (bloque.tipoEstado5 == 2) TerminaFaseInvasion();
        if (sentidos) sentidos->QuitaFlagsAlerta(ALERTA_INVASION);
        break;
    case SOLDADO_PUESTO:
        if (gestorMovimiento) gestorMovimiento->Cancela();
        if (dueno != nullptr) {
            if (bloque.tipoEstado8 == 1 || bloque.tipoEstado8 == 3) dueno->DesactivaFlasheo();
            dueno->SetMotorEvitaBichos(1);
            if (args.flasheoActivo) {
                dueno->DesactivaFlasheo();
                args.flasheoActivo = 0;
            }
        }
        break;
    case SOLDADO_ATONTADO:
    case SOLDADO_DERRIBADO:
    case SOLDADO_AMORDAZADO:
        if (estado != SOLDADO_AMORDAZADO) {
            QuitaIcono();
            if (dueno != nullptr) dueno->DesactivaFlasheo();
        }
        if (estado != SOLDADO_DERRIBADO) args.atontadoRecuperando = 0;
        break;
    default: break;
    }
    QuitaMascara(MascaraEstado(estado));
    CancelaAnimacion();
    return resultado;
}

bool ComporAlemanScript::TerminaActividad(int32_t flagsFin)
{
    const int32_t actividad = bloque.actividad;
    switch (actividad) {
    case 5: TerminaMirarCadaver(); break;
    case 6: TerminaDescubrirCadaver(); break;
    case 41: TerminaRevisarCompanero(); break;
    case 2:
        TerminaAtaque(flagsFin);
        if (dueno != nullptr) dueno->SetMotorEvitaBichos(1);
        break;
    case 3: TerminaDistraccion(); break;
    case 7: TerminaIrAVer(); break;
    case 13: TerminaEnfrentarIntruso(); break;
    case 14: TerminaRodearObjeto(); break;
    case 15:
        TerminaBuscarPunto();
        QuitaIcono();
        break;
    case 22: TerminaInvestigar(); break;
    case 23: TerminaInvestigarB(); break;
    case 38: args.act38Palabra = 0; break;
    case 39:
        TerminaCorrerAlarma();
        args.act39Palabra = 0;
        break;
    case 40:
    case 42: CancelaAnimacion(); break;
    case 1: SaleEstadoAtacar(0); break;
    case 12: TerminaDispararDesdeSitio(); break;
    case 8: TerminaApostarFrancotirador(); break;
    case 25: TerminaApuntarYDisparar(); break;
    case 37: TerminaGolpear(); break;
    case 19: TerminaAvisoDeCompanero(); break;
    case 20: TerminaCharlaIniciada(); break;
    case 21: TerminaCharlaRespondida(); break;
    case 24: TerminaAvisarArtillero(); break;
    case 27: TerminaFumar(); break;
    case 28: TerminaServirArma(); break;
    case 30: TerminaDispararArma(); break;
    case 32: TerminaDormir(); break;
    case 33: TerminaVigilarSospechoso(); break;
    case 34: TerminaVeneno(); break;
    case 36: TerminaBeberBotella(); break;
    case 4: TerminaLiberar(); break;
    case 9:
    case 10:
    case 11:
        if (actividad == 9) TerminaGranadaVentana();
        if (actividad == 10) TerminaGranada();
        if (actividad == 11) TerminaLanzarGranada();
        if (numGranadas == 0 && dueno != nullptr) dueno->QuitaEstado(PALABRA_ENTIDAD, ENTIDAD_GRANADERO);
        break;
    case 16: TerminaInvestigarGolpe(); break;
    case 18:
        if (ticksPareja == -1) Desempareja();
        TerminaInvestigarSenuelo();
        QuitaIcono();
        break;
    case 31: TerminaRegistrar(); break;
    case 35: TerminaTelefono(); break;
    default: break;
    }
    QuitaMascara(MascaraActividad(actividad));
    const bool enfundar = !(flagsFin & 0x1) && disparador && disparador->desenfundado == 1;
    if (args.reaccionEstimuloByte2) {
        args.reaccionEstimuloPos = {};
        args.reaccionEstimuloByte2 = 0;
    }
    if (!enfundar && dueno != nullptr) dueno->SetMotorEvitaBichos(1);
    return enfundar;
}

bool ComporAlemanScript::TerminaComando(int32_t flagsFin)
{
    const int32_t tipo = bloque.tipoComando;
    if (ComandoConFin(tipo)) TerminaOrden(tipo);
    switch (tipo) {
    case 0:
    case 1:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
        if (args.animSecuenciaParar) {
            CancelaAnimacion();
            args.animSecuenciaParar = 0;
        }
        break;
    case 2:
        if (dueno != nullptr) dueno->DesactivaFlasheo();
        break;
    case 3:
        PonModoVista(0);
        CancelaAnimacion();
        break;
    case 4:
    case 14:
        if (dueno != nullptr) {
            dueno->SetMotorEvitaBichos(1);
            dueno->DesactivaFlasheo();
        }
        if (disparador) disparador->PonModoRafaga3();
        break;
    case 17:
        if (dueno != nullptr) {
            dueno->DesactivaFlasheo();
            dueno->SetMotorEvitaBichos(1);
        }
        CancelaAnimacion();
        break;
    case 20:
        if (dueno != nullptr) dueno->DesactivaFlasheo();
        conHabito = 0;
        std::memset(args.habito, 0, sizeof args.habito);
        break;
    default: break;
    }
    QuitaMascara(MascaraComando(tipo));
    if ((flagsFin & 0x5) != 0 || !disparador || disparador->desenfundado != 1) {
        if (dueno != nullptr) dueno->SetMotorEvitaBichos(1);
        return false;
    }
    return true;
}

// ---- Deferring --------------------------------------------------------------------------------

void ComporAlemanScript::AplazaHastaEnfundar(int32_t resultado)
{
    if (resultado != 1) return;
    bloque.estado = SOLDADO_ESPERA_PETICION;
    PonMascara(MascaraEstado(SOLDADO_ESPERA_PETICION));
    if (disparador) disparador->Enfunda();
}

void ComporAlemanScript::IniciaActividadPendiente()
{
    const int32_t peticion = peticionPendiente;
    peticionPendiente = 0;
    switch (peticion) {
    case 2: {
        const int32_t anterior = tipoEnReaccion;
        tipoEnReaccion = args.tipoEstimuloPendiente;
        args.tipoEstimuloPendiente = 0;
        switch (actividadPendiente) {
        case 5: {
            ReferenciaObjetivo ref;
            ref.SetBichoEnPosicion(BichoDeEnlace(args.act5.enlace), args.act5.pos);
            IniciaMirarCadaver(ref);
            break;
        }
        case 6: {
            ReferenciaObjetivo ref;
            ref.SetBichoEnPosicion(BichoDeEnlace(args.act6.enlace), args.act6.pos);
            IniciaDescubrirCadaver(ref);
            break;
        }
        case 41: IniciaRevisarCompanero(args.act41); break;
        case 2: IniciaAtaque(args.objetivoPendiente, args.volverAlScriptTrasAtaque != 0); break;
        case 3: IniciaDistraccion(args.objetivoDistraccion.GetBicho()); break;
        case 7: {
            ReferenciaObjetivo ref;
            ref.SetBichoEnPosicion(BichoDeEnlace(args.act7.enlace), args.act7.pos);
            IniciaIrAVer(ref, args.act7Bicho2);
            break;
        }
        case 14: {
            ReferenciaObjetivo ref;
            ref.SetBichoEnPosicion(BichoDeEnlace(args.act14.enlace), args.act14.pos);
            IniciaRodearObjeto(ref);
            break;
        }
        case 15: {
            RegistroBusqueda registro;
            registro.bicho = args.act15Bicho;
            std::memcpy(&registro.angulo, args.act15Datos, sizeof registro.angulo);
            std::memcpy(registro.palabras, args.act15Datos + 4, sizeof registro.palabras);
            registro.posicion = args.act15Pos;
            IniciaBuscarPunto(registro);
            break;
        }
        case 17: IniciaMirarPunto(args.act17); break;
        case 22: IniciaInvestigar(args.act22); break;
        case 23: IniciaInvestigarB(args.act23); break;
        case 38: IniciaIrYMirar(args.act38); break;
        case 39: IniciaCorrerAlarma(args.act39); break;
        case 40: {
            const ReferenciaObjetivo objetivo = args.act40;
            GritaAlarma(objetivo);
            break;
        }
        case 42: EncogeHombros(); break;
        case 37: {
            const ReferenciaObjetivo objetivo = args.act37;
            IniciaGolpear(objetivo);
            break;
        }
        case 19: IniciaAvisoDeCompanero(args.act19Pareja, args.act19); break;
        case 20: IniciaCharlaIniciada(args.act20); break;
        case 21: IniciaCharlaRespondida(args.act21); break;
        case 24: IniciaAvisarArtillero(args.act24); break;
        case 27: IniciaFumar(BichoDeEnlace(args.act27)); break;
        case 28: IniciaServirArma(); break;
        case 29: IniciaIrAArma(); break;
        case 30: IniciaDispararArma(args.act30Pos); break;
        case 32: IniciaDormir(); break;
        case 33: IniciaVigilarSospechoso(args.act33); break;
        case 34: IniciaVeneno(); break;
        case 36: IniciaBeberBotella(args.act36); break;
        case 4: {
            ReferenciaObjetivo ref;
            ref.SetBichoEnPosicion(BichoDeEnlace(args.act4.enlace), args.act4.pos);
            IniciaLiberar(ref);
            break;
        }
        case 9:
        case 10: {
            // A stored target (a bicho or a point) is thrown at; otherwise the stored position.
            const ReferenciaObjetivo objetivo = actividadPendiente == 9 ? args.act9 : args.act10;
            const PosicionObjetivo punto = actividadPendiente == 9 ? args.act9Pos : args.act10Pos;
            if (!objetivo.IsVacia())
                IniciaActividadSobreObjetivo(actividadPendiente, objetivo);
            else
                IniciaActividadEnPosicion(actividadPendiente, punto);
            break;
        }
        case 11: IniciaLanzarGranada(args.act11[0], args.act11[1]); break;
        case 16: {
            const Registro40 registro = args.act16;
            IniciaInvestigarGolpe(registro);
            break;
        }
        case 18: {
            const Registro40 registro = args.act18;
            IniciaInvestigarSenuelo(registro);
            break;
        }
        case 31: IniciaRegistrarPuntos(); break;
        case 35: IniciaTelefono(args.act35); break;
        default:
            if (GetFilaActividad(actividadPendiente) != nullptr) ActividadSinActuar(actividadPendiente);
            break;
        }
        tipoEnReaccion = anterior;
        break;
    }
    case 3: {
        const int32_t t = comandoPendiente;
        if ((t >= 1 && t <= 14) || t == 16 || t == 18 || t == 19) IniciaComandoPendiente(t);
        break;
    }
    case 5: IniciaInvasion(args.tipoEstado5Pendiente); break;
    case 8:
        switch (args.tipoEstado8Pendiente) {
        case 0: IniciaPuesto(args.soloEncararPendiente != 0); break;
        case 1: QuedaEnPuesto(); break;
        case 2: IniciaPatrullaPuesto(); break;
        case 3: QuedaQuieto(); break;
        default: break;
        }
        break;
    default: break;
    }
    // A request that started nothing would leave the soldier waiting for good.
    if (bloque.estado == SOLDADO_ESPERA_PETICION) {
        QuitaMascara(MascaraEstado(SOLDADO_ESPERA_PETICION));
        VuelveANormal();
    }
}

// ---- Start entries ----------------------------------------------------------------------------

bool ComporAlemanScript::ActividadSinActuar(int32_t numero)
{
    const FilaActividad* fila = GetFilaActividad(numero);
    if (fila == nullptr) return false;
    const int32_t tipo = tipoEnReaccion;
    if (TerminaEstado(fila->conservaArma ? 1 : 0) == 1) {
        peticionPendiente = 2;
        actividadPendiente = numero;
        args.tipoEstimuloPendiente = tipo;
        AplazaHastaEnfundar(1);
        return true;
    }
    if (sentidos && tipo > 0) sentidos->FijaBloqueo(tipo, TICKS_BLOQUEO_SIN_ACTUAR);
    EncogeHombros();
    return true;
}

bool ComporAlemanScript::IniciaActividad(int32_t numero)
{
    switch (numero) {
    case 42: EncogeHombros(); return true;
    case 28: IniciaServirArma(); return true;
    case 29: IniciaIrAArma(); return true;
    case 30: IniciaDispararArma({}); return true;
    case 32: IniciaDormir(); return true;
    case 34: IniciaVeneno(); return true;
    case 31: IniciaRegistrarPuntos(); return true;
    default: return ActividadSinActuar(numero);
    }
}

bool ComporAlemanScript::IniciaActividadEnPosicion(int32_t numero, const PosicionObjetivo& pos)
{
    switch (numero) {
    case 17: IniciaMirarPunto(pos); return true;
    case 22: IniciaInvestigar(pos); return true;
    case 23: IniciaInvestigarB(pos); return true;
    case 38: IniciaIrYMirar(pos); return true;
    case 39: IniciaCorrerAlarma(pos); return true;
    case 30: IniciaDispararArma(pos); return true;
    case 9: IniciaGranadaVentanaEnPosicion(pos); return true;
    case 10:
        if (PuedeLanzarA(pos))
            IniciaGranadaEnPosicion(pos);
        else
            IniciaGranadaHaciaPosicion(pos);
        return true;
    default: return false;
    }
}

bool ComporAlemanScript::IniciaActividadSobreObjetivo(int32_t numero, const ReferenciaObjetivo& objetivo)
{
    switch (numero) {
    case 40: GritaAlarma(objetivo); return true;
    case 1: IniciaAtacar(objetivo); return true;
    case 24: IniciaAvisarArtillero(objetivo); return true;
    case 9: IniciaGranadaVentana(objetivo); return true;
    case 10: IniciaGranada(objetivo); return true;
    case 26: args.act26.Asigna(objetivo); return ActividadSinActuar(numero);
    case 37: IniciaGolpear(objetivo); return true;
    case 33: IniciaVigilarSospechoso(objetivo); return true;
    case 36: IniciaBeberBotella(objetivo); return true;
    default: return false;
    }
}

bool ComporAlemanScript::IniciaActividadConReferencia(int32_t numero, const ReferenciaObjetivo& objetivo)
{
    switch (numero) {
    case 5: IniciaMirarCadaver(objetivo); return true;
    case 6: IniciaDescubrirCadaver(objetivo); return true;
    case 4: IniciaLiberar(objetivo); return true;
    case 7: IniciaIrAVer(objetivo, nullptr); return true;
    case 13: IniciaEnfrentarIntruso(objetivo); return true;
    case 14: IniciaRodearObjeto(objetivo); return true;
    case 20:
    case 21: {
        RefBichoPos& ref = numero == 20 ? args.act20 : args.act21;
        ref.enlace.Enlaza(objetivo.GetBicho());
        ref.pos = objetivo.GetPosicion();
        if (numero == 20)
            IniciaCharlaIniciada(ref);
        else
            IniciaCharlaRespondida(ref);
        return true;
    }
    default: return false;
    }
}

bool ComporAlemanScript::IniciaActividadConBicho(int32_t numero, Bicho* bicho)
{
    switch (numero) {
    case 27: IniciaFumar(bicho); return true;
    case 35: IniciaTelefono(bicho); return true;
    case 41: IniciaRevisarCompanero(bicho); return true;
    case 5: {
        // From a bicho: where it lies now.
        ReferenciaObjetivo ref;
        if (bicho != nullptr) ref.SetBichoEnPosicion(bicho, {bicho->GetPosicion(), bicho->GetPoligono()});
        IniciaMirarCadaver(ref);
        return true;
    }
    case 2: IniciaAtaque(bicho, false); return true;
    case 3: IniciaDistraccion(bicho); return true;
    case 19: IniciaAvisoDeCompanero(bicho, args.act19); return true;
    default: return false;
    }
    return ActividadSinActuar(numero);
}

bool ComporAlemanScript::AtacaObjetivo(const ReferenciaObjetivo& objetivo)
{
    // The first weapon he can use goes to his hand. One of the firearms he carries (his special
    // weapon kinds, taken from his items when he was bound) goes to the firearm chooser, and so
    // does his own weapon, which a soldier with virtual weapons holds without any item; no weapon
    // at all, or one that is none of them, to the melee hit.
    if (disparador) disparador->SeleccionaPrimeraArma();
    const EntradaArma* enMano = disparador && disparador->hayArmaEnMano ? &disparador->armaEnMano : nullptr;
    const int32_t tipo = enMano != nullptr && enMano->arma != nullptr ? enMano->arma->tipoArma : 0;
    const bool propia = enMano != nullptr && enMano->arma == &disparador->armas.armaPropia;
    if (tipo != 0 && (propia || tipo == armaEspecial || tipo == armaEspecial2)) {
        IniciaAtaque(objetivo);
        return true;
    }
    return IniciaActividadSobreObjetivo(37, objetivo);
}
