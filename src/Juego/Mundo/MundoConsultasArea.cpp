// The world's spatial queries over its lists: the bichos near a bicho and in front of it, what
// lies in an area ahead of an observer (openings of a scenario, facade descriptions), and the
// hiding of the bichos that stand in a zone.
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Comun/ConjuntoBits.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/DireccionesLaterales.h"
#include "base/RegistroCaras.h"

namespace {

// The area tests and contact records of openings and facades come with the action geometry of
// navigation; nothing hands a world its face yet.
const AltaGrupoCara ALTA_AREA{"CaraConsultasArea", "openings and facades in an area ahead", "navigation",
                              [] { return g_Mundo != nullptr && g_Mundo->GetConsultasArea() != nullptr; }};

// The reach of the contact records of an area.
constexpr float ALCANCE_CONTACTO = 12.0f;

bool Acepta(uint32_t mascara, uint32_t palabra) { return (mascara & palabra) != 0; }

// A copy of the record in a new node of the list; dropped when the list refuses it (it is walked).
void AnadeContacto(CListaPropia<ContactoArea>& fuera, const ContactoArea& contacto)
{
    auto* copia = new ContactoArea(contacto);
    if (!fuera.AnadePropio(copia)) delete copia;
}

}  // namespace

void Mundo::RecogeBichosCercanos(CLista<Bicho*>& fuera, Bicho* bicho, float radio, uint32_t mascara1, uint32_t mascara2,
                                 uint32_t mascara3)
{
    if (!bicho || !entidades) return;
    float pos[3];
    entidades->GetPosicion(bicho, pos);
    const int32_t escenario = entidades->GetEscenario(bicho);
    const DireccionesLaterales d = CalculaDireccionesLaterales({pos[0], pos[1]}, entidades->GetAngulo(bicho));
    const float radio2 = radio * radio;
    for (ListaDiferida<Bicho*>* lista : {&listas.GetListaSelp(), &listas.GetListaSele()}) {
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&lista->GetElementos(), true); !it.IsFinal(); it.Avanza()) {
            Bicho* b = it.Actual();
            if (entidades->GetEscenario(b) != escenario) continue;
            if (!Acepta(mascara1, entidades->GetPalabraTipo(b, 0)) &&
                !Acepta(mascara2, entidades->GetPalabraTipo(b, 1)) &&
                !Acepta(mascara3, entidades->GetPalabraTipo(b, 2)))
                continue;
            float otra[3];
            entidades->GetPosicion(b, otra);
            const float dx = otra[0] - pos[0], dy = otra[1] - pos[1], dz = otra[2] - pos[2];
            if (!(dx * dx + dy * dy + dz * dz < radio2)) continue;
            if (IsEntreLaterales(d, {otra[0], otra[1]}) || entidades->IsEnRadioManejo(bicho, b)) fuera.Anade(b);
        }
        it.Termina();
    }
}

void Mundo::RecogeBichosEnArea(CListaPropia<ContactoArea>& fuera, const PosMundo& area, uint32_t angulo, float valor)
{
    if (!consultasArea || !gestores.GetEscenarios()) return;
    Escenario* escenario = gestores.GetEscenarios()->GetEscenario(GetEscenarioDePoligono(area.poligono));
    if (!escenario) return;
    const DireccionesLaterales d = CalculaDireccionesLaterales({area.x, area.y}, angulo);
    // A copy: the tests may reach code that changes the scenario's lists.
    const std::vector<Bicho*> vallas = escenario->vallas;
    for (Bicho* b : vallas) {
        if (!consultasArea->AceptaBicho(area, d, b) || !consultasArea->BichoEnArea(area, d, b, valor)) continue;
        ContactoArea contacto;
        consultasArea->ContactoBicho(area, d, b, ALCANCE_CONTACTO, contacto);
        AnadeContacto(fuera, contacto);
    }
}

void Mundo::RecogeFachadasEnArea(CListaPropia<ContactoArea>& fuera, const PosMundo& area, uint32_t angulo, float valor)
{
    if (!consultasArea) return;
    const int32_t escenario = GetEscenarioDePoligono(area.poligono);
    if (escenario < 0) return;
    const DireccionesLaterales d = CalculaDireccionesLaterales({area.x, area.y}, angulo);
    CIteradorLista<DescripcionFachada*> it;
    for (it.Inicia(&objetosEscena.GetDescripcionesFachada(), true); !it.IsFinal(); it.Avanza()) {
        DescripcionFachada* f = it.Actual();
        if (consultasArea->GetEscenarioFachada(f) != escenario || !consultasArea->FachadaEnArea(area, d, f, valor))
            continue;
        ContactoArea contacto;
        consultasArea->ContactoFachada(area, d, f, ALCANCE_CONTACTO, ALCANCE_CONTACTO, contacto);
        AnadeContacto(fuera, contacto);
    }
    it.Termina();
}

void Mundo::OcultaBichosEnZona(int32_t escenario, int32_t zona)
{
    if (!entidades || zona < 0 || zona >= MAX_ZONAS_POLIGONO) return;
    GeometriaEscenario* geometria = GetGeometriaEscenario(escenario);
    if (!geometria) return;
    auto oculta = [&](Bicho* b) {
        const PoligonoMapa* p = b ? entidades->GetPoligono(b) : nullptr;
        if (p && p->geometria == geometria && IsBitActivo(p->zonas, uint32_t(zona))) entidades->SetVisible(b, false);
    };
    {
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&listas.GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza()) oculta(it.Actual());
        it.Termina();
    }
    CIteradorLista<Dummy*> it;
    for (it.Inicia(&listas.GetConjuntoDibujo().GetElementos(), true); !it.IsFinal(); it.Avanza())
        oculta(entidades->GetDueno(it.Actual()));
    it.Termina();
}

void Mundo::OcultaBichosEnZonaPorNombre(int32_t escenario, const char* zona)
{
    GeometriaEscenario* geometria = GetGeometriaEscenario(escenario);
    if (!geometria || !zona) return;
    const int32_t indice = geometria->BuscaIndiceZona(zona);
    if (indice >= 0) OcultaBichosEnZona(escenario, indice);
}
