// Everything that happens to a soldier from outside reaches him as an event: the squad's actions
// on him, scenery, his group and script, other soldiers and patrols. This is the one entry; each
// event kind it answers is one case, every other kind is ignored. Events whose parameter is a
// record take it typed (a bicho, an impact, a number, a position or a record they fill in).
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/Disparador.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorMuerte.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/IA/ActividadTablas.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/IA/ObjetosSoldado.h"
#include "Juego/IA/Sentidos.h"
#include "Juego/IA/UniformesSoldado.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PatrullaGrabada.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Script/EjecutorScript.h"
#include "data/ParGlobal.h"

namespace {

constexpr PalabraEstadoBicho PALABRA_FLAGS_DUENO = PALABRA_CRIATURA;
constexpr PalabraEstadoBicho PALABRA_MASCARA = PALABRA_COMPOR_1;  // the activity mask: the first object mask
constexpr uint32_t DUENO_FUERA = 0x21;  // dead or removed
constexpr uint32_t DUENO_DESNUDO = 0x20000;
constexpr uint32_t MASCARA_DISTRAIBLE = 0x8;
constexpr uint32_t SOLDADO_NO_REACCIONA_239 = 0x518700;
constexpr uint32_t SOLDADO_TELEFONO = 0x100000;
constexpr uint32_t SOLDADO_MENSAJE = 0x200000;

constexpr int32_t CLASE_IMPACTO_REPETIBLE = 1;
constexpr int32_t CLASE_IMPACTO_REMATE = 8;
constexpr int32_t TICKS_ENTRE_IMPACTOS = 10;
constexpr int32_t PLANTILLA_IMPACTO_VENENO = 10;
constexpr int32_t TIPO_OBJETO_UNIFORME = 80;
constexpr uint32_t OBJETO_ARMA = 0x10;

// The item kinds of the four special weapons and the weapon kinds they give.
int32_t ArmaDeObjeto(int32_t tipoObjeto)
{
    switch (tipoObjeto) {
    case 12: return 7;
    case 13: return 8;
    case 56: return 1;
    case 61: return 11;
    default: return 0;
    }
}

int32_t Numero(const void* parametro) { return parametro != nullptr ? *static_cast<const int32_t*>(parametro) : 0; }

// On a ladder, taking it or letting it go.
bool EnEscala(const Bicho* b)
{
    const int32_t e = b != nullptr ? b->GetEstadoFisico() : 0;
    return e == 2 || e == 14 || e == 15;
}

int32_t ParametroInt(const char* nombre)
{
    return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato(nombre), 0) : 0;
}

}  // namespace

void ComporAlemanScript::RecibeEvento(int32_t codigo, void* parametro)
{
    if (!inicializado || dueno == nullptr) return;
    auto* bicho = static_cast<Bicho*>(parametro);
    const bool muerto = dueno->IsEstado(PALABRA_ENTIDAD, DUENO_FUERA);
    const bool noReacciona = (flags & SOLDADO_NO_REACCIONA) != 0;
    const int32_t salud = gestorMuerte ? gestorMuerte->GetEstadoSalud() : 0;
    auto aSentidos = [&] {
        if (sentidos) sentidos->RecibeEvento(codigo, parametro);
    };
    switch (codigo) {
    case 2: {
        if (disparador) disparador->Cancela();
        if (dueno->GetVentanaEnUso() != nullptr) {
            dueno->QuitaVentanaEnUso();
            if (conoVision) conoVision->Detiene();
        }
        if (bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 27)
            if (Bicho* otro = BichoDeEnlace(args.act27)) otro->RecibeEvento(168, dueno);
        QuitaAnuncioGranada();
        if (sentidos) sentidos->LiberaReservas();
        dueno->SetVisible(0);
        Bicho* objetivos[3] = {objetivo1, objetivo2, objetivo3};
        for (int32_t i = 0; i < 3; ++i) QuitaObjetivo(i, objetivos[i]);
        break;
    }
    case 5: {
        const auto* impacto = static_cast<const ImpactoBicho*>(parametro);
        if (impacto == nullptr) return;
        const int32_t clase = impacto->descriptor != nullptr ? impacto->descriptor->clase : -1;
        if (muerto) {
            if (clase == CLASE_IMPACTO_REMATE && salud == 2 && gestorMuerte) gestorMuerte->RecibeImpacto(*impacto);
            return;
        }
        if (clase == CLASE_IMPACTO_REPETIBLE && ticksTrasImpacto > 0) return;
        ticksTrasImpacto = TICKS_ENTRE_IMPACTOS;
        RecibeGolpe(*impacto);
        break;
    }
    case 24:
        if (!(bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 12) && !muerto)
            if (Bicho* vehiculo = dueno->GetVehiculo()) vehiculo->RecibeEvento(codigo, parametro);
        break;
    case 38:
        if (muerto || noReacciona || bicho == nullptr) return;
        if ((bicho == objetivo3 && bicho != bichoExcluido) || dueno->TieneCompaneroCerca()) aSentidos();
        break;
    case 50: {
        const uint32_t evento = parametro != nullptr ? *static_cast<const uint32_t*>(parametro) : 0;
        if (noReacciona || !gestorMovimiento) return;
        bool mio = false;
        for (int32_t i = 0; i < numEventosRuta && !mio; ++i) mio = eventosRuta[size_t(i)] == evento;
        if (!mio) return;
        if (gestorMovimiento->AsignaRutaPatrullaPorCodigo(evento) == 0) {
            PatrullaGrabada* p = gestorMovimiento->GetPatrulla();
            if (p != nullptr && p->GetEstado() == PATRULLA_TERMINADA) gestorMovimiento->IniciaPatrulla();
        }
        break;
    }
    case 81:
    case 83: {
        auto* r = static_cast<RespuestaPregunta*>(parametro);
        if (r == nullptr) return;
        *r = {};
        const int32_t codigoBicho = codigo == 81 ? 3 : 2;
        const int32_t act = bloque.estado == SOLDADO_ACTIVIDAD ? bloque.actividad : 0;
        auto bichoCon = [&](int32_t c, Bicho* b) {
            r->codigo = c;
            r->entidad = b;
            if (b != nullptr) r->posicion = {b->GetPosicion(), b->GetPoligono()};
        };
        if (bloque.estado == SOLDADO_CAIDO) {
            if (Bicho* a = BichoDeEnlace(args.agresor.enlace)) {
                bichoCon(codigo == 81 ? 5 : 3, a);
                r->posicion = args.agresor.pos;
            } else if (Dummy* d = DummyDeEnlace(args.agresorAlt.enlaceDummy); d != nullptr && codigo == 81) {
                r->codigo = 6;
                r->punto = d;
                r->posicion = args.agresorAlt.punto;
            }
            return;
        }
        const ReferenciaObjetivo* ref = nullptr;
        if (act == 1) ref = &args.act1;
        if (act == 12 || (act == 25 && codigo == 81)) ref = &args.act12;
        if (ref != nullptr) {
            if (ref->GetBicho() != nullptr)
                bichoCon(codigoBicho, ref->GetBicho());
            else if (ref->GetDummy() != nullptr && codigo == 81) {
                r->codigo = 4;
                r->punto = ref->GetDummy();
                r->posicion = ref->GetPosicion();
            }
            return;
        }
        if (codigo == 81 && act == 2) bichoCon(3, BichoDeEnlace(args.act2.enlace));
        if (codigo == 81 && act == 13) bichoCon(3, BichoDeEnlace(args.act13.enlace));
        if (r->entidad == nullptr) r->codigo = 0;
        break;
    }
    case 84: {
        auto* r = static_cast<RespuestaObjetivoAtaque*>(parametro);
        if (r == nullptr) return;
        *r = {};
        const int32_t act = bloque.estado == SOLDADO_ACTIVIDAD ? bloque.actividad : 0;
        const ReferenciaObjetivo* ref = act == 1 ? &args.act1 : act == 12 ? &args.act12 : nullptr;
        if (ref != nullptr && ref->GetBicho() != nullptr) {
            r->bicho = ref->GetBicho();
            r->posicion = {r->bicho->GetPosicion(), r->bicho->GetPoligono()};
        }
        break;
    }
    case 85: {
        if (bloque.estado == SOLDADO_INVASION || IsActividadOcupada()) {
            if (bicho != nullptr) bicho->RecibeEvento(EVENTO_DISTRACCION_RECHAZADA, dueno);
            return;
        }
        args.distraccionActiva = 1;
        if (salud == 2 || bloque.estado == SOLDADO_ESPERA_PETICION) {
            if (bicho != nullptr) bicho->RecibeEvento(EVENTO_DISTRACCION_RECHAZADA, dueno);
            return;
        }
        if (bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 3) return;
        if (dueno->IsEstado(PALABRA_MASCARA, MASCARA_DISTRAIBLE)) {
            PreparaActividad();
            IniciaActividadConBicho(3, bicho);
        } else if (bicho != nullptr) {
            bicho->RecibeEvento(EVENTO_DISTRACCION_RECHAZADA, dueno);
        }
        break;
    }
    case 90:
    case 91: {
        args.distraccionActiva = 1;
        const auto* pos = static_cast<const PosicionObjetivo*>(parametro);
        if (pos == nullptr || !(bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 3)) return;
        args.puntoDistraccion = *pos;
        args.peticionDistraccion = codigo == 90 ? 2 : 1;
        break;
    }
    case EVENTO_ESTADO_MIEMBRO:
        if (parametro != nullptr) *static_cast<EstadoMiembroScript**>(parametro) = &cursorScript;
        break;
    case EVENTO_LANZA_SCRIPT:
        if (salud == 2 || parametro == nullptr) return;
        {
            auto& peticion = *static_cast<PeticionLanzamiento*>(parametro);
            LanzaScript(peticion, peticion.aTodaCosta);
        }
        break;
    case EVENTO_CONSULTA_MIEMBRO:
        // The group's query record, typed: its answer, never a byte written over its argument.
        if (parametro != nullptr)
            static_cast<ConsultaMiembroScript*>(parametro)->afirmativo =
                bloque.estado == SOLDADO_COMANDO || bloque.estado == SOLDADO_PUESTO;
        break;
    case 96:
        if (salud == 2) return;
        PreparaActividad();
        IniciaActividadConBicho(2, bicho);
        break;
    case 97:
        if (salud == 2) return;
        FinalizaScript();
        if (bloque.estado != SOLDADO_CAIDO) VuelveANormal();
        break;
    case 98: bichoExcluido = bicho; break;
    case 99: bichoExcluido = nullptr; break;
    case 100:
        if (conoVision) conoVision->Detiene();
        break;
    case 101:
        if (conoVision) conoVision->Barre();
        break;
    case 117:
        if (!muerto) aSentidos();
        break;
    case 146:
        if (!noReacciona || (flags & SOLDADO_ATONTADO_FLAG)) Atonta(Numero(parametro));
        break;
    case 147:
        if (bloque.estado != SOLDADO_ATONTADO && bloque.estado != SOLDADO_DERRIBADO) return;
        flags |= SOLDADO_OCUPADO;
        Amordaza();
        break;
    case 148:
        if (!noReacciona) return;
        if (bicho != nullptr && !bichosRecordados.Contiene(bicho)) bichosRecordados.Anade(bicho);
        if (bloque.estado == SOLDADO_ATONTADO) {
            Despierta();
        } else if (bloque.estado == SOLDADO_DERRIBADO) {
            args.flagsDerribado |= 0x1;
        } else if (bloque.estado == SOLDADO_AMORDAZADO) {
            args.flagsAtado |= 0x1;
        }
        break;
    case 149: Desnuda(); break;
    case 150:
    case 151: {
        if (bicho == nullptr) return;
        if (codigo == 150 && bicho->GetTipoCompor() == TIPO_OBJETO_UNIFORME) {
            Desnuda();
            return;
        }
        if (!bicho->IsEstado(PALABRA_ENTIDAD, OBJETO_ARMA)) return;
        const int32_t arma = ArmaDeObjeto(bicho->GetTipoCompor());
        if (arma != 0 && arma == armaEspecial) {
            if (codigo == 150)
                dueno->QuitaModeloArmaDeCompor();
            else
                dueno->PonModeloArmaDeCompor();
        }
        if (disparador) disparador->RecibeEvento(codigo, bicho);
        armaCambiada = 1;
        break;
    }
    case 153:
        if (noReacciona) return;
        Atonta(tiempoEmpujado);
        break;
    case 160: {
        // The run-over control's warning: the world point to step aside to.
        const auto* pos = static_cast<const PosMundo*>(parametro);
        if (pos == nullptr || EnEscala(dueno) || noReacciona) return;
        PosicionObjetivo punto;
        punto.posicion = Vector3D{pos->x, pos->y, pos->z};
        punto.poligono = pos->poligono;
        Apartate(punto);
        break;
    }
    case 169:
        if (EnEscala(dueno)) return;
        if (bloque.estado == SOLDADO_ACTIVIDAD && bloque.actividad == 1 &&
            (bloque.faseActividad == 1 || bloque.faseActividad == 3 || bloque.faseActividad == 5 ||
             bloque.faseActividad == 7))
            return;
        if (gestorMovimiento) gestorMovimiento->Cancela();
        break;
    case 170:
    case 171:
        if (sentidos) {
            int32_t valor = codigo == 170 ? 1 : 0;
            sentidos->RecibeEvento(codigo, &valor);
        }
        break;
    case 180:
        SueltaTodo(dueno);
        CaeEnTrampa(bicho, false);
        break;
    case 186:
    case 253: {
        if (disparador) {
            const int32_t d = disparador->estado;
            if (d == DISPARADOR_DISPARANDO || d == DISPARADOR_ENFUNDANDO || d == DISPARADOR_DESENFUNDANDO) return;
        }
        if (bloque.estado == SOLDADO_DERRIBADO) return;
        Derriba();
        break;
    }
    case 197:
    case 201:
        if (muerto) {
            if (gestorMuerte) gestorMuerte->RecibeEvento(codigo, parametro);
            return;
        }
        CancelaAnimacion();
        dueno->QuitaEstado(PALABRA_DIBUJO, 0xffffffffu);
        if (bicho != nullptr) dueno->EnganchaAnimA(bicho);
        args.pegadoA = 1;
        args.bichoPegado = bicho;
        dueno->DesactivaFlasheo();
        flags |= SOLDADO_CARGADO;
        break;
    case 198:
    case 202: {
        if (muerto) {
            if (gestorMuerte) gestorMuerte->RecibeEvento(codigo, parametro);
            return;
        }
        dueno->DesenganchaAnim();
        dueno->QuitaEstado(PALABRA_DIBUJO, 0xffffffffu);
        PideAnimacion(GetAnimacionSoldado(ANIM_SOLDADO_ESTAR_ATADO));
        args.pegadoA = 0;
        args.bichoPegado = nullptr;
        posInicial = {dueno->GetPosicion(), dueno->GetPoligono()};
        if (args.desnudo) {
            args.posRecordada = {dueno->GetPosicion(), dueno->GetPoligono()};
            bichosRecordados.Vacia();
        }
        dueno->DesactivaFlasheo();
        flags &= ~SOLDADO_CARGADO;
        break;
    }
    case 206:
        if (bicho == nullptr) return;
        bicho->SetBitsListas(uint16_t(bicho->GetBitsListas() & ~0x8));
        {
            const Vector3D& p = dueno->GetPosicion();
            dueno->SacaObjetoOculto(bicho, p.x, p.y, p.z, dueno->GetPoligono(), dueno->GetEscenario());
        }
        break;
    case 207:
    case 208:
    case 209:
    case 210:
        if (!muerto) aSentidos();
        break;
    case 215: {
        if (noReacciona) {
            ++dosisVeneno;
            const int32_t extra = dosisVeneno == 1   ? ParametroInt("TICKS_DURACION_PRIMERA_DOSIS_VENENO")
                                  : dosisVeneno == 2 ? ParametroInt("TICKS_DURACION_SEGUNDA_DOSIS_VENENO")
                                                     : -1;
            if (extra >= 0) {
                if (flags & (SOLDADO_DORMIDO | SOLDADO_RESERVADO | SOLDADO_ATONTADO_FLAG)) args.ticksAtontado += extra;
                if (flags & SOLDADO_DERRIBADO_FLAG) args.ticksDerribado += extra;
                return;
            }
            DescImpacto desc;
            desc.Inicializa(PLANTILLA_IMPACTO_VENENO);
            ImpactoBicho impacto;
            impacto.fuente = dueno;
            impacto.descriptor = &desc;
            const Vector3D& p = dueno->GetPosicion();
            impacto.x = p.x;
            impacto.y = p.y;
            impacto.z = p.z;
            impacto.poligono = dueno->GetPoligono();
            RecibeEvento(EVENTO_IMPACTO, &impacto);
            return;
        }
        if (sentidos) sentidos->cola.Vacia();
        if (modoHuida && conoVision) conoVision->ActivaSentidoVista();
        PreparaActividad();
        IniciaActividad(34);
        break;
    }
    case 233: {
        auto* r = static_cast<PreguntaRecuerdo*>(parametro);
        if (r == nullptr || !dueno->IsEstado(PALABRA_FLAGS_DUENO, DUENO_DESNUDO)) return;
        r->estado = 2;
        if (args.vecesRecordada <= 2 && r->quien != nullptr && !bichosRecordados.Contiene(r->quien)) {
            ++args.vecesRecordada;
            bichosRecordados.Anade(r->quien);
            r->estado |= 0x1;
            r->posicion = args.posRecordada;
            r->veces = args.vecesRecordada;
        }
        break;
    }
    case 239:
        if (!muerto && !(flags & SOLDADO_NO_REACCIONA_239)) aSentidos();
        break;
    case 240:
        flags &= ~(SOLDADO_TELEFONO | SOLDADO_MENSAJE);
        args.telefonoPalabra = 0;
        args.telefonoPos = {};
        break;
    case 241: {
        const auto* m = static_cast<const MensajeTelefono*>(parametro);
        if (m == nullptr || !(flags & SOLDADO_TELEFONO)) return;
        // The number stays with the telephone; the soldier keeps the place it names.
        flags |= SOLDADO_MENSAJE;
        args.telefonoPos = m->posicion;
        break;
    }
    case 244: flags |= SOLDADO_PIDE_DORMIR; break;
    case 248:
    case 249: aSentidos(); break;
    case 250: Deslumbra(Numero(parametro)); break;
    case 257: Atonta(Numero(parametro)); break;
    case 270: SueltaTodo(dueno); break;
    case 271: {
        SueltaTodo(dueno);
        dueno->QuitaEstado(PALABRA_FLAGS_DUENO, 0xffffffffu);
        dueno->QuitaEstado(PALABRA_COMPOR_9, 0xffffffffu);
        dueno->SetBitsListas(uint16_t(dueno->GetBitsListas() & ~0x1bf));
        // A fade of no ticks is over at once.
        const int32_t ticks = Numero(parametro) > 0 ? Numero(parametro) : 0;
        ticksDesvanecer = ticks;
        ticksDesvanecerRestantes = ticks;
        break;
    }
    default: break;
    }
}

// The start of every activity from an event or the script.
void ComporAlemanScript::PreparaActividad()
{
    if (modoHuida && conoVision) conoVision->ActivaSentidoVista();
    if (bloque.estado != SOLDADO_ACTIVIDAD) {
        SalDeEstado(0);
        bloque.actividad = 0;
        bloque.faseActividad = 0;
    }
}
