// The suits the character wears: putting one on and taking it off, the disguise that a drawn
// weapon gives away, the wear of a uniform, the blinking after a disguise is lost, and the list of
// uniform keys a stack of uniforms carries.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Bichos/Objetos/CreaObjetosMacro.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/Objetos/TablaUniformes.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ServiciosPersonajes.h"

namespace {

DatosTraje* DatosDe(Bicho* traje)
{
    return traje != nullptr && traje->GetTipoCompor() == OBJ_TRAJE ? static_cast<DatosTraje*>(traje->GetDatosTipo())
                                                                   : nullptr;
}

int32_t IdentidadDe(const Bicho* b) { return b != nullptr ? GetIdentidadPorNombre(b->GetNombre()) : 0; }

bool IsInvulnerableTraje()
{
    const ConsultasMision* mision = GetConsultasMision();
    return (mision != nullptr && mision->IsInvulnerable()) || GetServiciosPersonajes().IsInvulnerableProtas();
}

void PonGraficoMano(Bicho* b, int32_t grafico)
{
    b->PonArmaEnMano(grafico);
    if (Dummy* dummy = b->GetDummy()) dummy->PonAnimacion(grafico);
}

// The hand graphic that shows a suit: its own when the wearer's animation set has it, else a
// stand-in the set has, else the last stand-in.
int32_t GraficoTrajeMostrado(Bicho* b, int32_t grafico)
{
    constexpr int32_t SUSTITUTO = 12;
    constexpr int32_t ULTIMO = 14;
    if (b->TieneAnimacion(grafico)) return grafico;
    return b->TieneAnimacion(SUSTITUTO) ? SUSTITUTO : ULTIMO;
}

}  // namespace

void ComporUsuario::PonTraje(Bicho* traje)
{
    if (traje == nullptr)
        QuitaTraje();
    else
        VisteTraje(traje);
}

void ComporUsuario::VisteTraje(Bicho* traje)
{
    DatosTraje* d = DatosDe(traje);
    if (d == nullptr || dueno == nullptr) return;
    switch (d->tipoTraje) {
    case TRAJE_BUZO: flags |= FL_DE_BUZO; break;
    case TRAJE_PRESO: filaZona = d->zonaPreso; break;
    case TRAJE_VESTIDO_MIRELDA:
        flags |= FL_VESTIDOMIRELDA;
        PonReconocible(false);
        break;
    case TRAJE_TIPO_UNIFORME:
        flags |= FL_DISFRAZADO;
        if (IdentidadDe(dueno) == ALIADO_ESPIA) {
            dueno->SetBando(BANDO_ALEMAN);
            PonReconocible(false);
        } else {
            dueno->PonEstado(PALABRA_ENTIDAD, ESTADO_DISFRAZADO);
        }
        break;
    case TRAJE_NIEVE_ALIADO:
        // A cold suit goes over nothing: whatever is worn comes off first.
        if (trajePuesto != nullptr) QuitaTraje();
        flags |= FL_TRAJE_FRIO_COMPLETO;
        break;
    default: dueno->PonEstado(PALABRA_ENTIDAD, ESTADO_DISFRAZADO); break;
    }
    parpadeando = 0;
    parpadeosRestantes = 0;
    ticksParpadeo = 0;
    if (d->tipoTraje == TRAJE_NIEVE_ALIADO) {
        graficoNormal = d->graficoRestaura;
    } else {
        trajePuesto = traje;
        traje->SetMarcaSeleccion(1);
    }
    if (d->ocultaArma != 0) flags |= FL_ARMA_OCULTA;
    PonGraficoMano(dueno, 0);
    graficoTraje = d->grafico;
    if (graficoTraje != 0) PonGraficoMano(dueno, GraficoTrajeMostrado(dueno, graficoTraje));
}

Bicho* ComporUsuario::QuitaTraje()
{
    Bicho* traje = trajePuesto;
    DatosTraje* d = DatosDe(traje);
    // A cold suit is never the worn one: it stays on.
    if (d == nullptr || dueno == nullptr) return nullptr;
    const bool perro = IdentidadDe(dueno) == ALIADO_BRUNDO;
    switch (d->tipoTraje) {
    case TRAJE_BUZO: flags &= ~FL_DE_BUZO; break;
    case TRAJE_PRESO:
        filaZona = -1;
        PonReconocible(true);
        break;
    case TRAJE_VESTIDO_MIRELDA:
        flags &= ~FL_VESTIDOMIRELDA;
        if (!perro) PonReconocible(true);
        break;
    case TRAJE_TIPO_UNIFORME:
        flags &= ~FL_DISFRAZADO;
        if (IdentidadDe(dueno) == ALIADO_ESPIA) {
            dueno->SetBando(BANDO_ALIADO);
            if (!perro) PonReconocible(true);
        } else {
            dueno->QuitaEstado(PALABRA_ENTIDAD, ESTADO_DISFRAZADO);
        }
        break;
    default: dueno->QuitaEstado(PALABRA_ENTIDAD, ESTADO_DISFRAZADO); break;
    }
    parpadeando = 0;
    if (d->ocultaArma != 0) flags &= ~FL_ARMA_OCULTA;
    PonGraficoMano(dueno, 0);
    if ((flags & FL_TRAJE_FRIO) != 0) PonGraficoMano(dueno, graficoNormal);
    traje->SetMarcaSeleccion(0);
    trajePuesto = nullptr;
    return traje;
}

void ComporUsuario::QuitaTrajeYParpadea()
{
    if (trajePuesto == nullptr) return;
    QuitaTraje();
    EmpiezaParpadeo();
}

void ComporUsuario::EmpiezaParpadeo()
{
    parpadeando = 1;
    parpadeosRestantes = PARPADEOS_TRAJE;
    ticksParpadeo = 0;
}

void ComporUsuario::CompruebaDisfraz()
{
    DatosTraje* d = DatosDe(trajePuesto);
    if (d == nullptr || d->tipoTraje == TRAJE_BUZO) return;
    const bool delatado = (parametros.banderasEstado & PP_ESTADO_CORRIENDO_O_ARMA) != 0;
    const bool visto = dueno->IsEstado(PALABRA_ENTIDAD, ENTIDAD_VISTO_ANTES);
    if (d->tipoTraje == TRAJE_TIPO_UNIFORME) {
        if (!delatado) {
            if (IdentidadDe(dueno) != ALIADO_ESPIA) dueno->PonEstado(PALABRA_ENTIDAD, ESTADO_DISFRAZADO);
        } else if (visto) {
            QuitaTrajeYParpadea();
        }
    } else if (d->tipoTraje == TRAJE_VESTIDO_MIRELDA && delatado && visto) {
        QuitaTrajeYParpadea();
    }
}

void ComporUsuario::DesgastaUniforme()
{
    Bicho* traje = trajePuesto;
    DatosTraje* d = DatosDe(traje);
    if (d == nullptr || d->desgaste == -1 || IsInvulnerableTraje()) return;
    if (dueno->IsEstado(PALABRA_MARCADO, MARCADO_ESPIA)) return;
    if (d->tipoTraje != TRAJE_NIEVE && d->tipoTraje != TRAJE_TIPO_UNIFORME) return;
    // While another player looks into the character's inventory the uniform does not wear.
    if (GetServiciosConsultasBicho().IsDuenosPersonajes() && dueno->IsEstado(PALABRA_ENTIDAD, ESTADO_EXAMINADO)) return;
    if (--d->desgaste <= 0) {
        QuitaTraje();
        dueno->QuitaObjeto(traje);
        BorraBichoMundo(traje);
        return;
    }
    const int32_t retales = d->unidades;
    if (retales > 1 && d->desgaste < GetMinRetalesUniforme() * (retales - 1)) d->unidades = retales - 1;
}

void ComporUsuario::Parpadea()
{
    if (parpadeando == 0) return;
    if (++ticksParpadeo < TICKS_PARPADEO_TRAJE) return;
    ticksParpadeo = 0;
    --parpadeosRestantes;
    PonGraficoMano(dueno, 0);
    if (parpadeosRestantes > 0) {
        if ((parpadeosRestantes & 1) != 0 && graficoTraje != 0)
            PonGraficoMano(dueno, GraficoTrajeMostrado(dueno, graficoTraje));
        return;
    }
    parpadeando = 0;
    if ((flags & FL_TRAJE_FRIO) != 0) PonGraficoMano(dueno, graficoNormal);
}

void ComporUsuario::VisteVestido()
{
    if (Bicho* vestido = dueno->GetObjetosPortados() != nullptr
                             ? dueno->GetObjetosPortados()->BuscaTraje(TRAJE_VESTIDO_MIRELDA, nullptr)
                             : nullptr)
        PonTraje(vestido);
}

// ---- The uniform keys of a stack -------------------------------------------------------------------

bool ComporUsuario::RotaUniforme(Bicho* uniforme)
{
    DatosTraje* d = DatosDe(uniforme);
    if (d == nullptr) return false;
    int32_t n = 0;
    while (n < NUM_CLAVES_TRAJE && d->claves[n] != UNIFORME_NINGUNO) ++n;
    if (n < 2) return false;
    const int32_t mostrada = d->claves[0];
    bool distinta = false;
    for (int32_t i = 1; i < n; ++i) distinta = distinta || d->claves[i] != mostrada;
    if (!distinta) return false;
    while (d->claves[0] == mostrada) {
        const int32_t primera = d->claves[0];
        for (int32_t i = 1; i < n; ++i) d->claves[i - 1] = d->claves[i];
        d->claves[n - 1] = primera;
    }
    RenuevaAspectoUniforme(d);
    return true;
}

void ComporUsuario::RenuevaAspectoUniforme(DatosTraje* d)
{
    Bicho* modelo = CreaUniformeMacro(d->claves[0]);
    if (modelo == nullptr) return;
    if (const DatosTraje* m = DatosDe(modelo)) {
        d->esDeNieve = m->esDeNieve;
        d->esJapones = m->esJapones;
        d->aspecto = m->aspecto;
    }
    BorraBichoMundo(modelo);
}
