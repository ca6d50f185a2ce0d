// The world's spatial queries over its lists: the bichos near a bicho and in front of it, what
// lies in an area ahead of an observer (the wire fences of a scenario, facade descriptions), and the
// hiding of the bichos that stand in a zone.
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Comun/ConjuntoBits.h"
#include "Juego/Mapa/AccesoFachada.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/DireccionesLaterales.h"
#include "Juego/Navegacion/Geometria2D.h"
#include "base/RegistroCaras.h"

namespace {

// Which wire fences of a scenario an area takes, whether one lies inside it and where an observer
// would reach it are the fences' behaviours' to tell; nothing answers them yet, so an area gathers
// no fence.
const AltaGrupoCara ALTA_AREA_VALLAS{"CaraConsultasArea", "the wire fences in an area ahead and where they are reached",
                                     "scenery behaviours' logic", [] { return false; }};

// The world's own answers. A facade lies in the area when its base line meets the wedge ahead of
// the observer within the area's size; its contact record holds where the observer would get onto
// it: the first point over its top, by the fence on its top edges nearest to the observer, on the
// fence's far side; the second at its foot, where the observer's way meets its base.
class ConsultasAreaMundo final : public CaraConsultasArea {
public:
    bool AceptaBicho(const PosMundo&, const DireccionesLaterales&, Bicho*) override { return false; }
    bool BichoEnArea(const PosMundo&, const DireccionesLaterales&, Bicho*, float) override { return false; }
    void ContactoBicho(const PosMundo&, const DireccionesLaterales&, Bicho* bicho, float,
                       ContactoArea& contacto) override
    {
        contacto = ContactoArea();
        contacto.objeto = bicho;
    }

    int32_t GetEscenarioFachada(const DescripcionFachada* fachada) override
    {
        return fachada != nullptr ? fachada->escenario : -1;
    }

    bool FachadaEnArea(const PosMundo&, const DireccionesLaterales& d, DescripcionFachada* fachada,
                       float valor) override
    {
        if (fachada == nullptr || fachada->GetNumPuntos() < 2) return false;
        float izquierda[3], derecha[3];
        fachada->GetBase3d(izquierda, derecha);
        return IsSegmentoEnCuna(d, {izquierda[0], izquierda[1]}, {derecha[0], derecha[1]}, valor);
    }

    // The first reach is how far beyond the fence the point over the top lies; the point at the
    // foot keeps the facades' own margin from the base's ends, the 12 that the second reach gives.
    void ContactoFachada(const PosMundo& area, const DireccionesLaterales&, DescripcionFachada* fachada, float alcance1,
                         float, ContactoArea& contacto) override
    {
        contacto = ContactoArea();
        contacto.objeto = fachada;
        if (fachada == nullptr) return;
        const Vector3D observador{area.x, area.y, area.z};
        AccesoFachada acceso;
        if (!PuntoAccesoFachada(observador, *fachada, acceso)) return;
        contacto.valido2 = 1;
        contacto.punto2 = {acceso.punto.x, acceso.punto.y, acceso.punto.z, acceso.poligono};
        if (acceso.datosValla == nullptr) return;
        const DatosValla& valla = *acceso.datosValla;
        AberturaAcceso abertura;
        abertura.extremos[0] = valla.posIni;
        abertura.extremos[1] = valla.posFin;
        abertura.poligono = valla.poligonoValla;
        abertura.lados = (valla.haciaIzquierda ? 1u : 0u) | (valla.haciaDerecha ? 2u : 0u);
        PuntoAcceso punto;
        if (!PuntoAccesoAbertura(observador, abertura, alcance1, punto)) return;
        const int32_t lejos = 1 - punto.ladoObservador;
        if (!punto.usable[lejos] || punto.poligonos[lejos] == nullptr) return;
        contacto.valido1 = 1;
        const Vector3D& p = punto.fuera[lejos];
        contacto.punto1 = {p.x, p.y, p.z, punto.poligonos[lejos]};
    }

    void BorraMarcaRecorrido(DescripcionFachada* fachada) override
    {
        if (fachada != nullptr) fachada->marca = 0;
    }
};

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

CaraConsultasArea& GetConsultasAreaMundo()
{
    static ConsultasAreaMundo s_consultas;
    return s_consultas;
}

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
